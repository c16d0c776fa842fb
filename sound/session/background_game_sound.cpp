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
    {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [this] { return loadingAsked_; }))
            return;
    }
    const std::unique_ptr<SoundOutput> output = loader(stop);
    std::unique_lock lock(mutex_);
    loaded_ = true;
    silent_ = !output;
    changed_.notify_all();
    if (silent_)
        return;
    const bool startNow = musicWanted_;
    lock.unlock();
    SoundSession session(*output, log_);
    std::unique_lock driving(outputMutex_);
    // Settled before anything else, even if quitting: a START made while
    // loading is heard at once, and a missing server is said at once.
    if (startNow)
        session.startMusic(Clock::now());
    auto wakeAt = session.update(Clock::now());
    openOutput_ = session.isOpen() ? output.get() : nullptr;
    driving.unlock();
    lock.lock();
    open_ = session.isOpen();
    changed_.notify_all();
    while (!stop.stop_requested()) {
        const auto asked = [this] { return !requests_.empty(); };
        if (wakeAt == Clock::time_point::max())
            changed_.wait(lock, stop, asked);
        else
            changed_.wait_until(lock, stop, wakeAt, asked);
        const std::vector<Request> requests = std::exchange(requests_, {});
        // The stream opens and closes without the window waiting on the lock.
        lock.unlock();
        driving.lock();
        for (const Request& request : requests) {
            switch (request.what) {
            case Request::What::StartMusic:
                session.startMusic(Clock::now());
                break;
            case Request::What::StopMusic:
                session.stopMusic(Clock::now());
                break;
            case Request::What::RestartLane:
                // One that only found the output busy is late by one update at most.
                if (request.streamWasOpen || Clock::now() - request.at < kHitTooLate)
                    session.restartLane(request.lane);
                break;
            }
        }
        wakeAt = session.update(Clock::now());
        openOutput_ = session.isOpen() ? output.get() : nullptr;
        driving.unlock();
        lock.lock();
        open_ = session.isOpen();
        changed_.notify_all();
        // What comes next of the tune, read in outside the locks: a hit never
        // waits for the disk. Not while one waits to be played: next round.
        if (const auto at = session.musicPlaysAt(Clock::now()); at && requests_.empty()) {
            lock.unlock();
            output->readMusicAhead(*at);
            lock.lock();
        }
    }
    driving.lock();
    openOutput_ = nullptr;
}

void BackgroundGameSound::ask(Request request)
{
    {
        std::lock_guard lock(mutex_);
        if (!loaded_) {
            // Before the sound is there only a START or a stop matters; hits are not played late.
            if (request.what != Request::What::RestartLane)
                musicWanted_ = request.what == Request::What::StartMusic;
            return;
        }
        if (!silent_) {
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
    if (std::unique_lock driving(outputMutex_, std::try_to_lock); driving.owns_lock() && openOutput_) {
        openOutput_->restartLane(lane);
        return;
    }
    ask({Request::What::RestartLane, lane, Clock::now()});
}

void BackgroundGameSound::waitUntilLoaded()
{
    beginLoading();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return loaded_; });
}

bool BackgroundGameSound::waitUntilOpen(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return open_; });
}
