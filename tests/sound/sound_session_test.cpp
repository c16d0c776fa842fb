// When the game holds a stream, and how it comes back after the server went
// away: the session against a fake output, on a clock of the test's own. The
// test calls update() whenever the session asked to be called, and right
// after each thing the game asks, as the sound thread does.
#include "fake_sound_output.h"
#include "sound_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = SoundSession::Clock;

// Drives a session on simulated time: next_ keeps the time the last update() asked for, runUntil()
// honours those wake-ups in order, and asked() puts a request of the game between them.
class Rig {
public:
    Rig()
    {
        // Reads now_ at the moment of each call, so the output follows setNow() without being
        // handed a new clock.
        output.clock = [this] { return now_; };
    }

    Clock::time_point at(double seconds) const
    {
        return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Calls update() each time the session asked for, up to `seconds`.
    void runUntil(double seconds)
    {
        // An update due exactly at `seconds` still runs, so it comes before the step set for that
        // time. The loop ends only because update() returns times that move past the limit.
        while (next_ <= at(seconds)) {
            setNow(next_);
            next_ = session.update(next_);
        }
        // The clock goes on to the step's own time even when no update falls there, so a START at
        // 10.5 is asked at 10.5. next_ keeps the pending wake-up.
        setNow(at(seconds));
    }
    // The update() after the request runs at the same now_, so a START at 2 gives "2.0 open", and
    // its answer replaces the wake-up that was pending.
    void asked(const std::function<void(SoundSession&, Clock::time_point)>& ask)
    {
        ask(session, now_);
        next_ = session.update(now_);
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        std::istringstream said(log_.str());
        for (std::string line; std::getline(said, line);)
            lines.push_back(line);
        return lines;
    }

    FakeSoundOutput output;

private:
    void setNow(Clock::time_point now)
    {
        // The same moment in two forms that must move together: a time point for the session, and
        // seconds since start_, the scale of the step times, for the output.
        now_ = now;
        output.now = std::chrono::duration<double>(now - start_).count();
    }

    std::ostringstream log_;
    // The real clock is read once here; from then on only setNow() moves time. start_ has to stand
    // before now_ and next_, which are initialised from it.
    Clock::time_point start_ = Clock::now();
    Clock::time_point now_ = start_;
    // Equal to start_, so the first runUntil() makes an update at 0 before any step acts.
    Clock::time_point next_ = start_;

public:
    // Declared last, hence the second public part: it is built from output and log_ and must be
    // destroyed before them, since its destructor may still close the stream on the output.
    SoundSession session{output, output, log_};
};

// The steps of a case must stand in order of time, since runUntil() with an earlier time would set
// the clock back.
struct Step {
    double at;
    std::function<void(Rig&)> act;
};

Step start(double at)
{
    return {at, [](Rig& rig) { rig.asked([](SoundSession& s, Clock::time_point now) { s.startMusic(now); }); }};
}
Step stop(double at)
{
    return {at, [](Rig& rig) { rig.asked([](SoundSession& s, Clock::time_point now) { s.stopMusic(now); }); }};
}
Step hit(double at, int lane)
{
    return {at, [lane](Rig& rig) { rig.asked([lane](SoundSession& s, Clock::time_point) { s.restartLane(lane); }); }};
}
// The server's steps change only the fake and call no update(), so the session finds out at its
// next wake-up: dead at 5.05, closed at 5.1. With serverUp false, no stream can be opened again
// until serverComes().
Step serverDies(double at)
{
    return {at, [](Rig& rig) {
                rig.output.serverUp = false;
                rig.output.streamDied = true;
            }};
}
// The server drops the open stream but stays (it had no sink for it yet).
Step streamDrops(double at)
{
    return {at, [](Rig& rig) { rig.output.streamDied = true; }};
}
// Tries are counted from the loss, not from the return: after a close at 5.1 they fall at 5.6,
// 6.1, 6.6, 7.1 and 7.6, so a server up at 7.2 gets its stream at 7.6.
Step serverComes(double at)
{
    return {at, [](Rig& rig) { rig.output.serverUp = true; }};
}
Step serverOpensStreams(double at, bool opens)
{
    return {at, [opens](Rig& rig) { rig.output.serverOpensStreams = opens; }};
}
// The server stops asking the stream for sound, from `since` on (never: from the start).
Step serverHangs(double at, std::optional<double> since)
{
    // An empty `since` stores the clock's epoch, a time before any stream opened. That differs
    // from an empty lastAsked, with which serverAsksAgain() ends the hang.
    return {at, [since](Rig& rig) { rig.output.lastAsked = since ? rig.at(*since) : Clock::time_point(); }};
}
Step serverAsksAgain(double at)
{
    return {at, [](Rig& rig) { rig.output.lastAsked.reset(); }};
}

// The place of the tune in `calls` counts from START, not from the opening of the stream: START at
// 1 and a stream opened at 7.6 give "music from 6.6".
struct SessionCase {
    const char* what;
    bool serverAtStart;
    // With 3, a tune started at 1 is over at 4, so the stream opened at 5.1 gets no music.
    double tuneSeconds;
    std::vector<Step> steps;
    double until;
    // Compared whole and in order, so one call too many fails the case as well.
    std::vector<std::string> calls;
    std::vector<std::string> lines; // each line starts so
};

const std::string kLost = "Nolu: sound lost: ";
const std::string kBack = "Nolu: sound back: ";

TEST(SoundSession, HoldsAStreamOnlyInAGameAndBringsItBackAfterTheServerWentAway)
{
    // Two spans explain most of the times below. A stream stays open for one second after game
    // over: stop at 10 closes at 11.0, and a START at 10.5 needs no new one. A hang counts three
    // seconds from the last time the server asked, or from the opening if that is later: last
    // asked at 1.95 runs out at 4.95 and is seen at 5.0, while a stream opened at 1.0 and never
    // asked is closed at 4.0.
    const std::vector<SessionCase> cases = {
        {"the title holds no stream", true, 60, {}, 30, {}, {}},
        {"START opens a stream and plays the tune from its beginning at once",
         true,
         60,
         {start(2)},
         3,
         {"2.0 open", "2.0 music from 0.0"},
         {}},
        {"game over lets the stream go once the last hit has rung out",
         true,
         60,
         {start(1), hit(5, 0), stop(10)},
         30,
         {"1.0 open", "1.0 music from 0.0", "5.0 lane 0", "10.0 music off", "11.0 close"},
         {}},
        {"a START soon after game over finds the stream still open",
         true,
         60,
         {start(1), stop(10), start(10.5)},
         12,
         {"1.0 open", "1.0 music from 0.0", "10.0 music off", "10.5 music from 0.0"},
         {}},
        {"a server that dies mid-game: one line each way, a try every half second, the tune goes on",
         true,
         60,
         {start(1), serverDies(5.05), serverComes(7.2)},
         9,
         {"1.0 open", "1.0 music from 0.0", "5.1 close", "7.6 open", "7.6 music from 6.6"},
         {kLost + "the server died", kBack + "the fake server"}},
        {"a server missing at start-up is picked up when it appears, and START then plays at once",
         false,
         60,
         {serverComes(3.5), start(5)},
         6,
         {"5.0 open", "5.0 music from 0.0"},
         {kLost + "no server", kBack + "a sound server answers again"}},
        {"a server missing at START: the tune is heard from where it would be once it appears",
         false,
         60,
         {start(2), serverComes(3.2)},
         4,
         {"3.5 open", "3.5 music from 1.5"},
         {kLost + "no server", kBack + "the fake server"}},
        {"hits without a stream are not heard late",
         false,
         60,
         {hit(1, 2), serverComes(1.5), hit(2, 3)},
         3,
         {},
         {kLost + "no server", kBack + "a sound server answers again"}},
        {"a tune over by the time the server is back stays over",
         true,
         3,
         {start(1), serverDies(2.05), serverComes(5)},
         6,
         {"1.0 open", "1.0 music from 0.0", "2.1 close", "5.1 open"},
         {kLost + "the server died", kBack + "the fake server"}},
        {"a server that answers but opens no stream: the sound is said to be back only when a START's stream opens",
         true,
         60,
         {serverOpensStreams(0, false), start(1), stop(3), serverOpensStreams(6, true), start(8)},
         9,
         {"8.0 open", "8.0 music from 0.0"},
         {kLost + "the server would not open a stream", kBack + "the fake server"}},
        {"a stream lost after game over is not opened again before the next START",
         true,
         60,
         {start(1), stop(2), serverDies(2.45), serverComes(4.0)},
         8,
         {"1.0 open", "1.0 music from 0.0", "2.0 music off", "2.5 close"},
         {kLost + "the server died", kBack + "a sound server answers again"}},
        {"a server that takes no sound for three seconds has hung: lost in its own name, opened again at once, "
         "and back once it asks again",
         true,
         60,
         {start(1), serverHangs(1.95, 1.95), serverAsksAgain(6.5)},
         7,
         {"1.0 open", "1.0 music from 0.0", "5.0 close", "5.0 open", "5.0 music from 4.0"},
         {kLost + "the PipeWire sound server took no sound for three seconds", kBack + "the fake server"}},
        {"a stream just opened may take a while to be asked: lost three seconds after it opened, not before, "
         "and not back while the server asks for nothing",
         true,
         60,
         {serverHangs(0, std::nullopt), start(1)},
         5,
         {"1.0 open", "1.0 music from 0.0", "4.0 close", "4.0 open", "4.0 music from 3.0"},
         {kLost + "the PipeWire sound server took no sound for three seconds"}},
        {"a server back in stages drops the stream it has not asked yet: one line each way, back when first asked",
         true,
         60,
         {start(1), serverDies(5.05), serverHangs(7.0, 7.0), serverComes(7.2), streamDrops(7.8), serverAsksAgain(8.5)},
         9,
         {"1.0 open", "1.0 music from 0.0", "5.1 close", "7.6 open", "7.6 music from 6.6", "7.9 close", "7.9 open",
          "7.9 music from 6.9"},
         {kLost + "the server died", kBack + "the fake server"}},
        {"a returned server runs the new stream before it drops it for want of a sink: one line each way",
         true,
         60,
         {start(1), serverDies(5.05), serverComes(6.0), streamDrops(6.3)},
         8,
         {"1.0 open", "1.0 music from 0.0", "5.1 close", "6.1 open", "6.1 music from 5.1", "6.4 close", "6.4 open",
          "6.4 music from 5.4"},
         {kLost + "the server died", kBack + "the fake server"}},
        {"a game over before the returned stream was asked: back when the next game's stream is",
         true,
         60,
         {start(1), serverDies(5.05), serverHangs(6.0, 6.0), serverComes(6.1), stop(7), serverAsksAgain(8), start(9)},
         10,
         {"1.0 open", "1.0 music from 0.0", "5.1 close", "6.6 open", "6.6 music from 5.6", "7.0 music off", "8.0 close",
          "9.0 open", "9.0 music from 0.0"},
         {kLost + "the server died", kBack + "the fake server"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        // Has to be set before the first runUntil(), so that the update at 0 already finds the
        // server up or missing.
        rig.output.serverUp = c.serverAtStart;
        rig.output.tuneSeconds = c.tuneSeconds;
        for (const Step& step : c.steps) {
            rig.runUntil(step.at);
            step.act(rig);
        }
        rig.runUntil(c.until);
        EXPECT_EQ(rig.output.calls, c.calls);
        const auto lines = rig.lines();
        // Stops the test when the counts differ, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
        // rfind() with position 0 can match only at the start, so each expected text is a prefix
        // and the rest of the line is free.
        for (std::size_t line = 0; line < lines.size(); ++line)
            EXPECT_EQ(lines[line].rfind(c.lines[line], 0), 0u) << lines[line];
    }
}

// Where the tune plays, for reading it in ahead of the stream: only while a
// stream plays it.
TEST(SoundSession, SaysWhereTheTunePlaysOnlyWhileAStreamPlaysIt)
{
    Rig rig;
    rig.runUntil(1);
    EXPECT_FALSE(rig.session.musicPlaysAt(rig.at(1))) << "at the title";
    // act() does not look at the step's own time; the runUntil(1) above is what makes this a START
    // at 1.
    start(1).act(rig);
    rig.runUntil(3);
    // START at 1, asked at 3: two seconds into the tune. The -1 makes an empty answer fail the
    // comparison.
    EXPECT_NEAR(rig.session.musicPlaysAt(rig.at(3)).value_or(-1), 2, 1e-6);
    serverDies(3).act(rig);
    // The loss is seen only by an update, so time has to move on a little before the session is
    // asked.
    rig.runUntil(3.2);
    EXPECT_FALSE(rig.session.musicPlaysAt(rig.at(3.2))) << "with the stream lost";
    serverComes(3.2).act(rig);
    rig.runUntil(4);
    // Still counted from START at 1, so the gap without a stream is skipped and not made up for.
    EXPECT_NEAR(rig.session.musicPlaysAt(rig.at(4)).value_or(-1), 3, 1e-6) << "back where it would be";
    stop(4).act(rig);
    EXPECT_FALSE(rig.session.musicPlaysAt(rig.at(4))) << "after game over";
}

TEST(SoundSession, GivesTheStreamBackWhenDestroyedInAGame)
{
    // Both stand outside the inner block, so they outlive the session and can be read after its
    // destructor has run.
    FakeSoundOutput output;
    std::ostringstream log;
    {
        SoundSession session(output, output, log);
        const auto now = Clock::now();
        session.update(now);
        session.startMusic(now);
        // Carries out the START, so the session is destroyed while it holds an open stream.
        session.update(now);
    }
    // back() on an empty vector is undefined, so the test must stop here if nothing was called.
    ASSERT_FALSE(output.calls.empty());
    EXPECT_EQ(output.calls.back(), "0.0 close");
}

} // namespace
