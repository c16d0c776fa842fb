// The monitor through libpulse: blocking reads of 5 ms on a thread, each
// stamped from the latency the stream reports right after it.
#include "monitor_recorder.h"
#include "monitor_source.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class PulseMonitor : public MonitorSource {
public:
    PulseMonitor(int rate, Deliver deliver)
        : readFrames_(rate / 200) // 5 ms, the fragment asked of the server
        , deliver_(std::move(deliver))
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(rate), std::uint8_t(kChannels)};
        const auto fragment = std::uint32_t(readFrames_ * kChannels * sizeof(std::int16_t));
        const pa_buffer_attr attributes{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1),
                                        fragment};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "Nolu sound probe", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor", &format,
                                nullptr, &attributes, &error);
        if (!stream_)
            throw std::runtime_error(std::string("cannot record the default monitor: ") + pa_strerror(error));
        thread_ = std::thread([this] { record(); });
    }

    ~PulseMonitor() override { stop(); }

    bool exactStamps() const override { return false; }

    void stop() override
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        if (stream_) {
            pa_simple_free(stream_);
            stream_ = nullptr;
        }
    }

private:
    void record()
    {
        std::vector<std::int16_t> chunk(std::size_t(readFrames_ * kChannels));
        int error = 0;
        while (!stopping_) {
            if (pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(std::int16_t), &error) < 0)
                return; // the server went away: the recording ends here
            const double now = monotonicSeconds();
            // The next frame to read was played as long ago as the latency says.
            const double latency = double(pa_simple_get_latency(stream_, &error)) / 1e6;
            deliver_(chunk.data(), std::size_t(readFrames_), now - latency, latency);
        }
    }

    const int readFrames_;
    const Deliver deliver_;
    pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace

std::unique_ptr<MonitorSource> recordPulseMonitor(int rate, MonitorSource::Deliver deliver)
{
    return std::make_unique<PulseMonitor>(rate, std::move(deliver));
}
