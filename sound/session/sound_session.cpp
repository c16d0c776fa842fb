/*
 * Keeps a stream open while the game needs one and gets it back after a loss. startMusic() and
 * stopMusic() note what the game wants and act at once only on an open stream; update() moves the
 * state on, so it has to follow them. musicSince_ holds when the tune began, which lets a stream
 * opened later join it at the right place. Nothing here locks: the caller keeps the calls apart.
 */
#include "sound_session.h"

#include <algorithm>

namespace {

using Seconds = std::chrono::duration<double>;

} // namespace

SoundSession::SoundSession(SoundOutlet& outlet, SoundMix& mix, std::ostream& log)
    : outlet_(outlet)
    , mix_(mix)
    , log_(log)
{
}

SoundSession::~SoundSession()
{
    if (state_ == State::Open)
        outlet_.close();
}

void SoundSession::startMusic(Clock::time_point now)
{
    inGame_ = true;
    if (state_ == State::Open) {
        mix_.playMusicFrom(0);
        musicSince_ = now;
        musicPending_ = false;
    } else if (state_ == State::Lost) {
        musicSince_ = now; // heard from where it would be once the stream is back
        nextTry_ = now;    // a START is worth a try at once
    } else {
        musicPending_ = true; // from its beginning as soon as the stream opens
    }
}

void SoundSession::stopMusic(Clock::time_point now)
{
    if (state_ == State::Open)
        mix_.stopMusic();
    inGame_ = false;
    musicPending_ = false;
    musicSince_.reset();
    // Restarts the countdown to closing; update() looks at it only while the stream is open.
    idleAt_ = now + kIdleAfter;
}

bool SoundSession::restartLane(int lane)
{
    if (state_ != State::Open)
        return false;
    mix_.restartLane(lane);
    return true;
}

// Works in two steps: the first switch acts on the state, the second picks the next wake-up from
// the state that came out of it.
SoundSession::Clock::time_point SoundSession::update(Clock::time_point now)
{
    switch (state_) {
    case State::Unknown:
        // findServer() gives what is missing, so an empty string means a server answers.
        if (const std::string missing = outlet_.findServer(); !missing.empty()) {
            becomeLost(missing, now);
            break;
        }
        state_ = State::Closed;
        [[fallthrough]];
    case State::Closed:
        if (inGame_)
            tryOpen(now);
        break;
    case State::Open:
        // Before the checks for loss: a stream that was kept and has just gone gets its "sound
        // back" first, or becomeLost() would leave the new loss unsaid.
        sayBackOnceKept();
        if (const std::string why = outlet_.lost(); !why.empty())
            loseStream(why, now);
        else if (tookNoSound(now))
            loseStream("the " + outlet_.server() + " sound server took no sound for three seconds", now);
        else if (!inGame_ && now >= idleAt_) {
            outlet_.close();
            state_ = State::Closed;
        }
        break;
    case State::Lost:
        if (now < nextTry_)
            break;
        if (inGame_) {
            tryOpen(now);
        } else if (lostWithServerAnswering_) {
            // Stops the regular looking; startMusic() sets nextTry_ again.
            nextTry_ = Clock::time_point::max();
        } else if (outlet_.findServer().empty()) {
            log_ << "Nolu: sound back: a sound server answers again\n";
            toldLost_ = false;
            state_ = State::Closed;
        } else {
            nextTry_ = now + kLookForServerEvery;
        }
        break;
    }

    switch (state_) {
    case State::Open:
        // Idle, the wake-up comes no later than the closing: with 40 ms left it is in 40 ms, not
        // 100.
        return inGame_ ? now + kWatchEvery : std::min(now + kWatchEvery, idleAt_);
    case State::Lost:
        return std::max(nextTry_, now);
    default:
        return Clock::time_point::max();
    }
}

// Counts from the tune's start without a cap, so it grows past the tune's end until stopMusic().
std::optional<double> SoundSession::musicPlaysAt(Clock::time_point now) const
{
    if (state_ != State::Open || !musicSince_)
        return std::nullopt;
    return Seconds(now - *musicSince_).count();
}

void SoundSession::tryOpen(Clock::time_point now)
{
    openedAt_ = now;
    const SoundOutlet::Opened opened = outlet_.open();
    if (!opened.ok) {
        // A failed retry only sets the next one, as the loss has been dealt with already.
        if (state_ == State::Lost) {
            nextTry_ = now + kRetryEvery;
        } else {
            becomeLost(opened.how, now);
            // After becomeLost(), which clears this flag.
            lostWithServerAnswering_ = outlet_.findServer().empty();
        }
        return;
    }
    backHow_ = opened.how;
    state_ = State::Open;
    resumeMusic(now);
}

void SoundSession::sayBackOnceKept()
{
    // For a stream opened at 10.0 s, a mix at 10.3 s says nothing yet; one at 10.5 s brings the
    // line.
    if (toldLost_ && mix_.lastMixAt() >= openedAt_ + kKeptAfter) {
        log_ << "Nolu: sound back: " << backHow_ << '\n';
        toldLost_ = false;
    }
}

// A stream just opened may take a while to be asked for its first mix.
bool SoundSession::tookNoSound(Clock::time_point now) const
{
    // The last mix may belong to an earlier stream: if it is ten seconds old but this stream
    // opened 0.2 s ago, 0.2 s counts.
    return std::min(now - mix_.lastMixAt(), now - openedAt_) >= kSilentServer;
}

void SoundSession::resumeMusic(Clock::time_point now)
{
    if (musicPending_) {
        mix_.playMusicFrom(0);
        musicSince_ = now;
        musicPending_ = false;
    } else if (musicSince_) {
        // A tune begun at 0 s and lost at 20 s goes on from 25 s if the stream is back then. Past
        // its end, nothing is played.
        const double at = Seconds(now - *musicSince_).count();
        if (at < mix_.musicSeconds())
            mix_.playMusicFrom(at);
    }
}

void SoundSession::loseStream(const std::string& why, Clock::time_point now)
{
    outlet_.close();
    becomeLost(why, now);
    // A stream dropped by a server that is still there (its sink went) comes back at once.
    if (inGame_)
        nextTry_ = now;
}

void SoundSession::becomeLost(const std::string& why, Clock::time_point now)
{
    if (!toldLost_)
        log_ << "Nolu: sound lost: " << why << "; the game plays on and picks the sound up when it can\n";
    toldLost_ = true;
    state_ = State::Lost;
    lostWithServerAnswering_ = false;
    // Read by update() while lost; loseStream() moves it up to now during a game.
    nextTry_ = now + (inGame_ ? kRetryEvery : kLookForServerEvery);
    // A START that found no stream counts from now: once the stream is back,
    // the tune goes on from where it would be.
    if (musicPending_) {
        musicPending_ = false;
        musicSince_ = now;
    }
}
