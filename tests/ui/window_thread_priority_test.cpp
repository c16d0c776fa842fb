// The window thread's priority: the thread that asks is the one raised, and
// a refusal leaves it as it was and says why.
#include "window_thread_priority.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace {

int niceOf(pid_t thread)
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

TEST(WindowThreadPriority, RaisesTheThreadThatAsksOrSaysWhyNot)
{
    int argc = 1;
    char name[] = "window_thread_priority_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv); // the system bus wants one
    const int niceBefore = niceOf(gettid());

    pid_t asker = 0;
    int askerBefore = 0;
    int askerAfter = 0;
    ThreadPriority outcome;
    bool told = false;
    std::thread window([&] {
        asker = gettid();
        askerBefore = niceOf(asker);
        {
            const WindowThreadPriority asking([&](const ThreadPriority& given) {
                outcome = given;
                told = true;
            });
        } // waits for the answer
        askerAfter = niceOf(asker);
    });
    window.join();

    ASSERT_TRUE(told);
    if (outcome.raised)
        EXPECT_LT(askerAfter, askerBefore) << outcome.how;
    else {
        EXPECT_EQ(askerAfter, askerBefore);
        EXPECT_NE(outcome.how.find("not raised"), std::string::npos) << outcome.how;
    }
    EXPECT_EQ(niceOf(gettid()), niceBefore) << "another thread than the asking one was raised";
}

} // namespace
