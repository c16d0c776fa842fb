#pragma once

#include "game_sound.h"
#include "hit_account.h"
#include "loaded_sound.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <stop_token>
#include <thread>
#include <vector>

class SoundSession;

// The game's sound on a thread of its own, so that the window never waits
// for it: the thread loads the sound files, opens and closes the stream as
// the game needs it and brings it back when it is lost (SoundSession). The
// window's calls only queue what they ask for. Until the sound has loaded,
// hits are silent and a START is remembered: the tune then starts from its
// beginning as soon as it can. Each hit is accounted for (HitAccount), and
// the first left out for each reason costs a line on the log.
class BackgroundGameSound final : public GameSound {
public:
    // Loads the sound on the sound thread; gives up early, returning what
    // it has (or nothing), once its stop token asks it to.
    using Loader = std::function<LoadedSound(std::stop_token)>;

    // When the thread loads the sound: at once, or once beginLoading() is
    // called (the player's game: after the window's first frame, so that the
    // sound's libraries do not slow the window down).
    enum class Loading { AtOnce, WhenAsked };

    // Starts the sound thread. Destroying this stops it, and any loading
    // with it, so quitting never waits for the sound.
    BackgroundGameSound(Loader load, std::ostream& log, Loading loading = Loading::AtOnce);
    ~BackgroundGameSound() override;
    BackgroundGameSound(const BackgroundGameSound&) = delete;
    BackgroundGameSound& operator=(const BackgroundGameSound&) = delete;

    void beginLoading();

    void startMusic() override;
    void stopMusic() override;
    void restartLane(int lane) override;

    // For those that measure the sound: blocks until the loading has ended
    // (asking for it if nobody has), or until a stream is open (false after `limit`).
    void waitUntilLoaded();
    bool waitUntilOpen(std::chrono::milliseconds limit);
    // What became of the hits asked for so far; from any thread.
    HitAccount account();

private:
    using Clock = std::chrono::steady_clock;
    struct Request {
        enum class What { StartMusic, StopMusic, RestartLane } what;
        int lane;
        Clock::time_point at;
        bool streamWasOpen = false; // set as it is queued
    };

    // The sound thread, in its steps. Those given `lock` (on mutex_) take
    // and give it back as they go.
    void run(const Loader& loader, std::stop_token stop);
    bool waitUntilAskedToLoad(std::stop_token stop);
    // Says the loading has ended; gives whether a START came meanwhile.
    bool tellLoaded(const LoadedSound& sound);
    Clock::time_point settle(SoundSession& session, SoundMix& mix, bool startNow, std::unique_lock<std::mutex>& lock);
    std::vector<Request> waitForRequests(Clock::time_point wakeAt, std::stop_token stop,
                                         std::unique_lock<std::mutex>& lock);
    // Hands the requests to the session and lets it open, watch or close the
    // stream; gives when it wants to be called again.
    Clock::time_point drive(SoundSession& session, SoundMix& mix, const std::vector<Request>& requests,
                            std::unique_lock<std::mutex>& lock);
    void tellWhetherOpen(const SoundSession& session, std::unique_lock<std::mutex>& lock);
    void play(SoundSession& session, const Request& request);
    void readTuneAhead(const SoundSession& session, SoundMix& mix, std::unique_lock<std::mutex>& lock);

    void ask(Request request);
    void playQueuedHit(SoundSession& session, const Request& request);
    // On the sound thread: a line for the first hit left out for each reason.
    void sayWhatWasLeftOut();

    std::ostream& log_;
    // Held by the sound thread while it drives the sound; a hit on an open
    // stream takes it if it is free and plays at once, with no trip through
    // the sound thread, and is queued otherwise.
    std::mutex drivingMutex_;
    SoundMix* openMix_ = nullptr; // while a stream is open
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Request> requests_;
    bool loadingAsked_;
    bool loaded_ = false;
    bool musicWanted_ = false; // START came before the sound was there
    bool open_ = false;
    bool silent_ = false; // the loading failed: nothing to ask for
    // The hits' account: counted by the window's thread and the sound thread,
    // the played ones by the mix (mix_, under mutex_, until it goes).
    std::atomic<long> hitsAsked_{0};
    std::atomic<long> hitsBeforeLoading_{0};
    std::atomic<long> hitsTooLate_{0};
    std::atomic<long> hitsWithoutStream_{0};
    std::atomic<long> hitsWithoutSound_{0};
    const SoundMix* mix_ = nullptr;
    MixedHits lastMixed_; // what the mix counted when it went
    bool saidBeforeLoading_ = false;
    bool saidTooLate_ = false;
    bool saidNoStream_ = false;
    bool saidQueueFull_ = false;
    std::jthread worker_; // last: starts once the members above exist, stops first
};
