// The monitor through PipeWire's own interface. Each piece comes from one
// cycle of the graph, and the graph's clock says when that cycle began: the
// first frame of the piece was played then, less the delay the stream
// reports. No guess from when a read returned, as libpulse must make.
#include "monitor_source.h"
#include "pipewire_format.h"

#include <pipewire/pipewire.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

class PipeWireMonitor : public MonitorSource {
public:
    PipeWireMonitor(int rate, Deliver deliver)
        : rate_(rate)
        , deliver_(std::move(deliver))
    {
        pw_init(nullptr, nullptr);
        loop_ = pw_thread_loop_new("nolu-probe-monitor", nullptr);
        if (!loop_)
            throw std::runtime_error("PipeWire would not make its loop");
        static const pw_stream_events events = [] {
            pw_stream_events each{};
            each.version = PW_VERSION_STREAM_EVENTS;
            each.process = onProcess;
            return each;
        }();
        // The stream makes its own context; it reaches the server in connect().
        stream_ = pw_stream_new_simple(pw_thread_loop_get_loop(loop_), "Nolu sound probe",
                                       pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                         PW_KEY_MEDIA_ROLE, "Production", PW_KEY_STREAM_CAPTURE_SINK,
                                                         "true", PW_KEY_NODE_LATENCY, "256/48000", PW_KEY_APP_NAME,
                                                         "Nolu sound probe", nullptr),
                                       &events, this);
        if (!stream_)
            throw std::runtime_error("PipeWire would not take a recording stream");
    }

    ~PipeWireMonitor() override { stop(); }

    // Whether a PipeWire server took the stream; it then records.
    bool connect()
    {
        std::uint8_t podSpace[1024];
        spa_pod_builder builder{};
        spa_pod_builder_init(&builder, podSpace, sizeof podSpace);
        const spa_pod* formats[] = {stereo16BitFormat(builder, std::uint32_t(rate_))};
        const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                        PW_STREAM_FLAG_RT_PROCESS);
        if (pw_stream_connect(stream_, PW_DIRECTION_INPUT, PW_ID_ANY, flags, formats, 1) < 0)
            return false;
        if (pw_thread_loop_start(loop_) < 0)
            throw std::runtime_error("PipeWire's loop would not start");
        return true;
    }

    bool exactStamps() const override { return true; }

    void stop() override
    {
        if (!loop_)
            return;
        pw_thread_loop_stop(loop_);
        if (stream_)
            pw_stream_destroy(stream_);
        pw_thread_loop_destroy(loop_);
        loop_ = nullptr;
    }

private:
    // On the data thread, once per cycle of the graph.
    static void onProcess(void* data)
    {
        auto& self = *static_cast<PipeWireMonitor*>(data);
        pw_buffer* buffer = pw_stream_dequeue_buffer(self.stream_);
        if (!buffer)
            return;
        const spa_data& in = buffer->buffer->datas[0];
        pw_time time{};
        if (in.data && in.chunk && pw_stream_get_time_n(self.stream_, &time, sizeof time) == 0) {
            const std::uint32_t offset = std::min(in.chunk->offset, in.maxsize);
            const std::uint32_t bytes = std::min(in.chunk->size, in.maxsize - offset);
            const auto frames = std::size_t(bytes / kBytesPerFrame);
            const double delay = time.rate.denom ? double(time.delay) * time.rate.num / time.rate.denom : 0;
            const double firstPlayedAt = double(time.now) / 1e9 - delay;
            self.deliver_(reinterpret_cast<const std::int16_t*>(static_cast<const std::uint8_t*>(in.data) + offset),
                          frames, firstPlayedAt + double(frames) / self.rate_, delay);
        }
        pw_stream_queue_buffer(self.stream_, buffer);
    }

    static constexpr std::uint32_t kBytesPerFrame = kChannels * sizeof(std::int16_t);
    const int rate_;
    const Deliver deliver_;
    pw_thread_loop* loop_ = nullptr;
    pw_stream* stream_ = nullptr;
};

} // namespace

std::unique_ptr<MonitorSource> recordPipeWireMonitor(int rate, MonitorSource::Deliver deliver)
{
    auto monitor = std::make_unique<PipeWireMonitor>(rate, std::move(deliver));
    if (!monitor->connect())
        return nullptr;
    return monitor;
}
