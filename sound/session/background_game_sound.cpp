/*
 * Runs the sound on one worker thread, which is the only one to touch the SoundSession. run()
 * waits to be asked, loads, settles what was wanted meanwhile, then loops: take the queued
 * requests, drive the session, read the tune ahead. mutex_ guards the queue and the flags beside
 * it, and changed_ wakes whoever waits on them. drivingMutex_ covers the time the session is
 * driven, so that a hit can go straight to openMix_ while it is free. Both are held at once only
 * where run() ends, mutex_ first.
 */
#include "background_game_sound.h"

#include "sound_session.h"

#include <utility>

namespace {

// A hit asked for this long ago, while no stream was open, is better left out than heard late.
constexpr auto kHitTooLate = std::chrono::milliseconds(40);

} // namespace

BackgroundGameSound::BackgroundGameSound(Loader load, std::ostream& log, Loading loading)
    : log_(log)
    , loadingAsked_(loading == Loading::AtOnce)
    , worker_([this, load = std::move(load)](std::stop_token stop) { run(load, stop); })
{
}

BackgroundGameSound::~BackgroundGameSound()
{
    // The loader and the thread's waits all watch this token; worker_ then joins as it is
    // destroyed.
    worker_.request_stop();
    changed_.notify_all();
}

void BackgroundGameSound::beginLoading()
{
    {
        std::lock_guard lock(mutex_);
        loadingAsked_ = true;
    }
    changed_.notify_all();
}

void BackgroundGameSound::run(const Loader& loader, std::stop_token stop)
{
    // A stop that comes before anyone asked gives false, so the loader is never run.
    if (!waitUntilAskedToLoad(stop))
        return;
    const LoadedSound sound = loader(stop);
    const bool startNow = tellLoaded(sound);
    // The thread ends here, with silent_ already set: from then on ask() counts hits as without
    // sound and queues nothing.
    if (!sound.outlet || !sound.mix)
        return;
    // Not taken yet: settle() works without it and hands it back locked, as waitForRequests()
    // needs it.
    std::unique_lock lock(mutex_, std::defer_lock);
    SoundSession session(*sound.outlet, *sound.mix, log_);
    auto wakeAt = settle(session, *sound.mix, startNow, lock);
    while (!stop.stop_requested()) {
        const std::vector<Request> requests = waitForRequests(wakeAt, stop, lock);
        wakeAt = drive(session, *sound.mix, requests, lock);
        readTuneAhead(session, *sound.mix, lock);
    }
    // The loop leaves mutex_ locked, so both locks are held while the pointers are cleared.
    // restartLane() and account() would otherwise follow them after `sound` and its mix are gone;
    // lastMixed_ keeps the counts for account().
    const std::lock_guard driving(drivingMutex_);
    openMix_ = nullptr;
    lastMixed_ = sound.mix->mixedHits();
    mix_ = nullptr;
}

bool BackgroundGameSound::waitUntilAskedToLoad(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    return changed_.wait(lock, stop, [this] { return loadingAsked_; });
}

// Sets the flags and reads musicWanted_ under one lock, so a START falls on one side or the other:
// before, it is returned here; after, ask() queues it.
bool BackgroundGameSound::tellLoaded(const LoadedSound& sound)
{
    const std::lock_guard lock(mutex_);
    loaded_ = true;
    silent_ = !sound.outlet || !sound.mix;
    mix_ = silent_ ? nullptr : sound.mix.get();
    changed_.notify_all();
    return musicWanted_;
}

// Settled before anything else, even if quitting: a START made while
// loading is heard at once, and a missing server is said at once.
BackgroundGameSound::Clock::time_point BackgroundGameSound::settle(SoundSession& session, SoundMix& mix, bool startNow,
                                                                   std::unique_lock<std::mutex>& lock)
{
    Clock::time_point wakeAt;
    {
        const std::lock_guard driving(drivingMutex_);
        // Before update(), which then finds the game running and opens the stream in the same
        // call.
        if (startNow)
            session.startMusic(Clock::now());
        wakeAt = session.update(Clock::now());
        openMix_ = session.isOpen() ? &mix : nullptr;
        sayWhatWasLeftOut();
    }
    tellWhetherOpen(session, lock);
    return wakeAt;
}

// Needs `lock` held and returns with it held. The list is empty when the deadline or a stop ended
// the wait; the caller still drives the session then, since watching the stream depends on it.
std::vector<BackgroundGameSound::Request>
BackgroundGameSound::waitForRequests(Clock::time_point wakeAt, std::stop_token stop, std::unique_lock<std::mutex>& lock)
{
    const auto asked = [this] { return !requests_.empty(); };
    if (wakeAt == Clock::time_point::max())
        changed_.wait(lock, stop, asked);
    else
        changed_.wait_until(lock, stop, wakeAt, asked);
    return std::exchange(requests_, {});
}

BackgroundGameSound::Clock::time_point BackgroundGameSound::drive(SoundSession& session, SoundMix& mix,
                                                                  const std::vector<Request>& requests,
                                                                  std::unique_lock<std::mutex>& lock)
{
    // The stream opens and closes without the window waiting on the lock.
    lock.unlock();
    Clock::time_point wakeAt;
    {
        const std::lock_guard driving(drivingMutex_);
        // Requests go in the order asked, and before update(), so a START opens the stream in this
        // same round. A hit queued behind that START still finds no stream and is left out.
        for (const Request& request : requests)
            play(session, request);
        sayWhatWasLeftOut();
        wakeAt = session.update(Clock::now());
        openMix_ = session.isOpen() ? &mix : nullptr;
    }
    tellWhetherOpen(session, lock);
    return wakeAt;
}

// Locks mutex_ and leaves it locked for the loop's next wait. open_ is a copy of the session's
// state, so that other threads need not touch the session.
void BackgroundGameSound::tellWhetherOpen(const SoundSession& session, std::unique_lock<std::mutex>& lock)
{
    lock.lock();
    open_ = session.isOpen();
    changed_.notify_all();
}

void BackgroundGameSound::play(SoundSession& session, const Request& request)
{
    switch (request.what) {
    case Request::What::StartMusic:
        session.startMusic(Clock::now());
        break;
    case Request::What::StopMusic:
        session.stopMusic(Clock::now());
        break;
    case Request::What::RestartLane:
        playQueuedHit(session, request);
        break;
    }
}

// Sorts out a hit that could not be played directly. With no stream open as it was queued, one
// handled 60 ms later is too late, and so is one at exactly 40 ms; at 30 ms it is still tried, and
// counts as without stream if the session has none.
void BackgroundGameSound::playQueuedHit(SoundSession& session, const Request& request)
{
    // One that only found the sound busy is late by one update at most.
    if (!request.streamWasOpen && Clock::now() - request.at >= kHitTooLate)
        hitsTooLate_.fetch_add(1);
    else if (!session.restartLane(request.lane))
        hitsWithoutStream_.fetch_add(1);
}

// What comes next of the tune, read in outside the locks: a hit never waits
// for the disk. Not while one waits to be played: next round.
void BackgroundGameSound::readTuneAhead(const SoundSession& session, SoundMix& mix, std::unique_lock<std::mutex>& lock)
{
    if (const auto at = session.musicPlaysAt(Clock::now()); at && requests_.empty()) {
        lock.unlock();
        mix.readMusicAhead(*at);
        lock.lock();
    }
}

void BackgroundGameSound::sayWhatWasLeftOut()
{
    // The count is tested first, so `said` is set only when a line is really written. These flags
    // belong to the sound thread and need no lock.
    const auto sayOnce = [this](bool& said, long count, const char* line) {
        if (count != 0 && !std::exchange(said, true))
            log_ << line << '\n';
    };
    sayOnce(saidBeforeLoading_, hitsBeforeLoading_.load(),
            "Nolu: sound: a hit pressed while the sounds were loading was not played");
    sayOnce(saidTooLate_, hitsTooLate_.load(),
            "Nolu: sound: a hit that waited too long for the stream to open was left out, as it would be heard late");
    sayOnce(saidNoStream_, hitsWithoutStream_.load(),
            "Nolu: sound: a hit that came while no stream was open was left out");
    sayOnce(
        saidQueueFull_, mix_ ? mix_->mixedHits().queueFull : 0,
        "Nolu: sound: a hit was left out: the sound server took no sound for so long that the mixer's queue filled");
}

HitAccount BackgroundGameSound::account()
{
    HitAccount account;
    account.beforeLoading = hitsBeforeLoading_.load();
    account.tooLate = hitsTooLate_.load();
    account.noStream = hitsWithoutStream_.load();
    // Keeps the mix alive while it is read: run() clears mix_ under this lock before the mix goes.
    std::lock_guard lock(mutex_);
    const MixedHits mixed = mix_ ? mix_->mixedHits() : lastMixed_;
    account.played = mixed.started;
    account.queueFull = mixed.queueFull;
    // Two sources: hits dropped by ask() after a failed loading, and those the mix itself counted.
    account.noSound = hitsWithoutSound_.load() + mixed.noSound;
    // Last: a hit is asked for before it is played or left out, so none
    // shows as played without being asked.
    account.asked = hitsAsked_.load();
    return account;
}

// Sorts a request by how far the loading is: remembered or counted before it ends, queued after
// it, dropped if it failed. Before loading the last word wins, so a START followed by a stop
// leaves no music wanted.
void BackgroundGameSound::ask(Request request)
{
    {
        std::lock_guard lock(mutex_);
        if (!loaded_) {
            // Before the sound is there only a START or a stop matters; hits are not played late.
            if (request.what != Request::What::RestartLane)
                musicWanted_ = request.what == Request::What::StartMusic;
            else
                hitsBeforeLoading_.fetch_add(1);
            return;
        }
        if (silent_) {
            if (request.what == Request::What::RestartLane)
                hitsWithoutSound_.fetch_add(1);
        } else {
            // Noted now, as the stream may have opened by the time the hit is handled.
            request.streamWasOpen = open_;
            requests_.push_back(request);
        }
    }
    changed_.notify_all();
}

void BackgroundGameSound::startMusic()
{
    ask({Request::What::StartMusic, 0, Clock::now()});
}

void BackgroundGameSound::stopMusic()
{
    ask({Request::What::StopMusic, 0, Clock::now()});
}

void BackgroundGameSound::restartLane(int lane)
{
    hitsAsked_.fetch_add(1);
    // Only tries the lock, so the window never waits while a stream opens or closes. Once held, it
    // keeps the sound thread from closing the stream or dropping the mix during the call.
    if (std::unique_lock driving(drivingMutex_, std::try_to_lock); driving.owns_lock() && openMix_) {
        openMix_->restartLane(lane);
        return;
    }
    ask({Request::What::RestartLane, lane, Clock::now()});
}

void BackgroundGameSound::waitUntilLoaded()
{
    // Without this, a sound made with Loading::WhenAsked could leave the caller waiting for good.
    beginLoading();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return loaded_; });
}

// Asks for neither the loading nor a START, so without them it waits out the whole limit and gives
// false.
bool BackgroundGameSound::waitUntilOpen(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return open_; });
}
