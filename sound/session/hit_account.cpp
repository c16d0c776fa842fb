/*
 * Adds up the counts of a HitAccount and writes them as one line of words. Hits on their way are
 * not counted but worked out from the rest.
 */
#include "hit_account.h"

#include <numeric>

long HitAccount::playedInAll() const
{
    // 0L makes the sum a long; a plain 0 would add up in int.
    return std::accumulate(played.begin(), played.end(), 0L);
}

long HitAccount::leftOut() const
{
    return beforeLoading + tooLate + noStream + queueFull + noSound;
}

// With 10 asked, 8 played and 1 left out, 1 is waiting.
long HitAccount::waiting() const
{
    return asked - playedInAll() - leftOut();
}

std::string describe(const HitAccount& account)
{
    std::string words = "asked=" + std::to_string(account.asked) + " played=";
    for (std::size_t lane = 0; lane < account.played.size(); ++lane) {
        if (lane != 0)
            words += ',';
        words += std::to_string(account.played[lane]);
    }
    words += " waiting=" + std::to_string(account.waiting());
    words += " before_loading=" + std::to_string(account.beforeLoading);
    words += " too_late=" + std::to_string(account.tooLate);
    words += " no_stream=" + std::to_string(account.noStream);
    words += " queue_full=" + std::to_string(account.queueFull);
    words += " no_sound=" + std::to_string(account.noSound);
    return words;
}
