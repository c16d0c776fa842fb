/*
 * Forwards a stream's calls to the wrapped source, telling the watch just before and just after
 * each mix.
 */
#include "watched_mix.h"

WatchedMix::WatchedMix(MixSource& source, MixWatch& watch)
    : source_(source)
    , watch_(watch)
{
}

void WatchedMix::mix(Sample* out, int frames)
{
    watch_.mixing();
    source_.mix(out, frames);
    watch_.mixed(out, frames);
}

MixSource::Clock::time_point WatchedMix::lastMixAt() const
{
    return source_.lastMixAt();
}
