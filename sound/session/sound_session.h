#pragma once

#include "sound_mix.h"
#include "sound_outlet.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

// When the game holds a stream and what it does when the stream is lost;
// runs on the sound thread, which calls update() whenever it wakes.
// - Idle (the title, game over): no stream, so the server can suspend its
//   sink. START opens one and plays the tune from its beginning at once.
// - A lost stream (the server died) is closed and opened again every half
//   second while a game runs; the tune goes on from where it would be now.
// - A server missing while idle is looked for every second.
// - A server that takes no sound for three seconds has hung: its stream is lost.
// Loss and return cost one line each on `log`. The sound is back when the
// server still asks a stream for it half a second after it opened, not when
// it opens: a server coming back in stages may drop a stream it has not
// linked yet, and a loss the player was never told had ended is not told
// again. Time is the caller's, given to every call that needs it.
class SoundSession {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kRetryEvery = std::chrono::milliseconds(500);
    static constexpr auto kLookForServerEvery = std::chrono::seconds(1);
    static constexpr auto kWatchEvery = std::chrono::milliseconds(100);
    // Game over keeps the stream a moment: the last hit rings out, and a START right away finds it open.
    static constexpr auto kIdleAfter = std::chrono::seconds(1);
    // PulseAudio can ask for no sound for up to two seconds as a stream
    // starts on a null sink, which renders its whole latency at once when it wakes.
    static constexpr auto kSilentServer = std::chrono::seconds(3);
    // PipeWire runs a new stream on a stand-in driver before its session
    // manager links it, and that manager may still drop it for want of a
    // sink: the stream has to be asked for sound this long after it opened.
    static constexpr auto kKeptAfter = std::chrono::milliseconds(500);

    // `outlet` plays `mix`; both must outlive the session.
    SoundSession(SoundOutlet& outlet, SoundMix& mix, std::ostream& log);
    // Gives the stream back if one is open.
    ~SoundSession();
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;

    void startMusic(Clock::time_point now);
    void stopMusic(Clock::time_point now);
    // Heard only while a stream is open: a hit is never played late. False
    // when it was not handed to the stream for that.
    bool restartLane(int lane);

    // Opens, watches and closes the stream as the game needs; gives when it
    // wants to be called again (Clock::time_point::max() for never).
    Clock::time_point update(Clock::time_point now);

    bool isOpen() const { return state_ == State::Open; }
    // How far into the tune the open stream plays it; none while it plays no tune.
    std::optional<double> musicPlaysAt(Clock::time_point now) const;

private:
    enum class State { Unknown, Closed, Open, Lost };

    void tryOpen(Clock::time_point now);
    void sayBackOnceKept();
    bool tookNoSound(Clock::time_point now) const;
    void loseStream(const std::string& why, Clock::time_point now);
    void becomeLost(const std::string& why, Clock::time_point now);
    void resumeMusic(Clock::time_point now);

    SoundOutlet& outlet_;
    SoundMix& mix_;
    std::ostream& log_;
    State state_ = State::Unknown;
    bool inGame_ = false;
    bool musicPending_ = false; // START came while no stream was open
    // Lost while a server answered but would not open a stream: only a
    // START's try can tell that the sound is back, not the server answering.
    bool lostWithServerAnswering_ = false;
    // "sound lost" said, and "sound back" not yet; `backHow_` says how it came back.
    bool toldLost_ = false;
    std::string backHow_;
    std::optional<Clock::time_point> musicSince_; // when the tune began, to go on from there
    Clock::time_point openedAt_{};
    Clock::time_point idleAt_{};
    Clock::time_point nextTry_{};
};
