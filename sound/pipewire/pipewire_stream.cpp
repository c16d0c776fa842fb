#include "pipewire_stream.h"

#include "mix_format.h"
#include "pipewire_format.h"

#include <pipewire/pipewire.h>
#include <spa/utils/result.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <unistd.h>

namespace {

// Holds the loop's lock: every call into PipeWire but those on its own
// threads' callbacks, which run with it held already.
class LoopLock {
public:
    explicit LoopLock(pw_thread_loop* loop)
        : loop_(loop)
    {
        pw_thread_loop_lock(loop_);
    }
    ~LoopLock() { pw_thread_loop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pw_thread_loop* loop_;
};

// `error` as PipeWire gives them: a negative errno.
std::string inWords(int error)
{
    return spa_strerror(error);
}

const std::string kLatency = std::to_string(mixFormat::kBufferFrames) + "/" + std::to_string(mixFormat::kRate);

} // namespace

struct PipewireStream::Connection {
    explicit Connection(MixSource& mix)
        : mix(mix)
    {
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Builds everything; empty if it could, else why not.
    std::string open();
    std::string findSink();
    std::string openStream();
    void noteLost(std::string why);

    static void onCoreDone(void* data, std::uint32_t id, int seq);
    static void onCoreError(void* data, std::uint32_t id, int seq, int res, const char* message);
    static void onGlobal(void* data, std::uint32_t id, std::uint32_t permissions, const char* type,
                         std::uint32_t version, const spa_dict* props);
    static void onStateChanged(void* data, pw_stream_state old, pw_stream_state state, const char* error);
    static void onProcess(void* data);

    MixSource& mix;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    // Under the loop's lock:
    std::string lostWhy;
    bool wantActive = false;
    int pendingSync = -1; // the sync that ends the look for sinks
    int sinks = 0;
};

PipewireStream::PipewireStream(MixSource& mix)
    : connection_(std::make_unique<Connection>(mix))
{
    pw_init(nullptr, nullptr);
    failure_ = connection_->open();
}

PipewireStream::~PipewireStream()
{
    connection_.reset();
    pw_deinit();
}

void PipewireStream::setActive(bool active)
{
    if (!isConnected())
        return;
    const LoopLock lock(connection_->loop);
    // A stream still being linked ignores this; it is asked again once linked (onStateChanged).
    connection_->wantActive = active;
    pw_stream_set_active(connection_->stream, active);
}

bool PipewireStream::isStreaming()
{
    if (!isConnected())
        return false;
    const LoopLock lock(connection_->loop);
    return pw_stream_get_state(connection_->stream, nullptr) == PW_STREAM_STATE_STREAMING;
}

std::string PipewireStream::lost()
{
    if (!isConnected())
        return failure_;
    const LoopLock lock(connection_->loop);
    return connection_->lostWhy;
}

std::string PipewireStream::Connection::open()
{
    loop = pw_thread_loop_new("nolu-pipewire", nullptr);
    if (!loop)
        return "PipeWire would not make its loop (" + inWords(-errno) + ")";
    if (const int res = pw_thread_loop_start(loop); res < 0)
        return "PipeWire would not start its loop (" + inWords(res) + ")";
    const LoopLock lock(loop);
    // client-rt.conf: the data thread asks for realtime priority.
    context = pw_context_new(pw_thread_loop_get_loop(loop),
                             pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", PW_KEY_APP_NAME, "Nolu",
                                               PW_KEY_APP_ICON_NAME, "nolu", nullptr),
                             0);
    if (!context)
        return "PipeWire would not make a context (" + inWords(-errno) + ")";
    core = pw_context_connect(context, nullptr, 0);
    if (!core)
        return "no PipeWire server answers (" + inWords(-errno) + ")";
    static const pw_core_events coreEvents{.version = PW_VERSION_CORE_EVENTS, .done = onCoreDone, .error = onCoreError};
    pw_core_add_listener(core, &coreListener, &coreEvents, this);
    if (std::string missing = findSink(); !missing.empty())
        return missing;
    return openStream();
}

// A PipeWire without a sink (a PulseAudio desktop may run one for video, and
// one just started has none until its session manager is up) would take the
// stream and play it nowhere. Reads the server's objects once.
std::string PipewireStream::Connection::findSink()
{
    constexpr int kWaitSeconds = 2;
    static const pw_registry_events registryEvents{.version = PW_VERSION_REGISTRY_EVENTS, .global = onGlobal};
    pw_registry* registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
    if (!registry)
        return "PipeWire would not list its sound outputs (" + inWords(-errno) + ")";
    spa_hook registryListener{};
    pw_registry_add_listener(registry, &registryListener, &registryEvents, this);
    pendingSync = pw_core_sync(core, PW_ID_CORE, 0);
    while (pendingSync >= 0 && lostWhy.empty()) {
        if (pw_thread_loop_timed_wait(loop, kWaitSeconds) != 0)
            break;
    }
    spa_hook_remove(&registryListener);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
    if (!lostWhy.empty())
        return lostWhy;
    if (pendingSync >= 0)
        return "the PipeWire sound server did not answer";
    return sinks > 0 ? "" : "PipeWire runs but has no sound output yet";
}

std::string PipewireStream::Connection::openStream()
{
    pw_properties* properties = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Game", PW_KEY_MEDIA_NAME,
        "Nolu", PW_KEY_APP_NAME, "Nolu", PW_KEY_APP_ICON_NAME, "nolu", PW_KEY_NODE_LATENCY, kLatency.c_str(), nullptr);
    pw_properties_setf(properties, PW_KEY_APP_PROCESS_ID, "%d", static_cast<int>(getpid()));
    stream = pw_stream_new(core, "Nolu", properties);
    if (!stream)
        return "PipeWire would not take a stream (" + inWords(-errno) + ")";
    static const pw_stream_events streamEvents{
        .version = PW_VERSION_STREAM_EVENTS, .state_changed = onStateChanged, .process = onProcess};
    pw_stream_add_listener(stream, &streamListener, &streamEvents, this);

    static_assert(mixFormat::kChannels == 2, "the stream offers stereo");
    std::uint8_t podSpace[1024];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, podSpace, sizeof podSpace);
    const spa_pod* formats[] = {stereo16BitFormat(builder, mixFormat::kRate)};

    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_INACTIVE |
                                                    PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (const int res = pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, formats, 1); res < 0)
        return "PipeWire would not take a stream (" + inWords(res) + ")";
    return {};
}

// The loop is stopped first, so that no callback of its runs while the rest
// goes; any part may be missing where building stopped half way.
PipewireStream::Connection::~Connection()
{
    if (!loop)
        return;
    pw_thread_loop_stop(loop);
    if (stream)
        pw_stream_destroy(stream);
    if (core)
        pw_core_disconnect(core);
    if (context)
        pw_context_destroy(context);
    pw_thread_loop_destroy(loop);
}

// The first cause is the one to tell: a server that goes away also drops the stream.
void PipewireStream::Connection::noteLost(std::string why)
{
    if (lostWhy.empty())
        lostWhy = std::move(why);
}

void PipewireStream::Connection::onCoreDone(void* data, std::uint32_t id, int seq)
{
    auto& self = *static_cast<Connection*>(data);
    if (id == PW_ID_CORE && seq == self.pendingSync) {
        self.pendingSync = -1;
        pw_thread_loop_signal(self.loop, false);
    }
}

void PipewireStream::Connection::onGlobal(void* data, std::uint32_t /*id*/, std::uint32_t /*permissions*/,
                                          const char* type, std::uint32_t /*version*/, const spa_dict* props)
{
    if (std::strcmp(type, PW_TYPE_INTERFACE_Node) != 0 || !props)
        return;
    const char* mediaClass = spa_dict_lookup(props, PW_KEY_MEDIA_CLASS);
    if (mediaClass && std::strcmp(mediaClass, "Audio/Sink") == 0)
        ++static_cast<Connection*>(data)->sinks;
}

void PipewireStream::Connection::onCoreError(void* data, std::uint32_t id, int /*seq*/, int res, const char* message)
{
    auto& self = *static_cast<Connection*>(data);
    if (id == PW_ID_CORE && res == -EPIPE) {
        self.noteLost(std::string("the PipeWire sound server went away (") + message + ")");
        pw_thread_loop_signal(self.loop, false);
    }
}

void PipewireStream::Connection::onStateChanged(void* data, pw_stream_state /*old*/, pw_stream_state state,
                                                const char* error)
{
    auto& self = *static_cast<Connection*>(data);
    if (state == PW_STREAM_STATE_PAUSED && self.wantActive) {
        pw_stream_set_active(self.stream, true); // asked to play before it was linked
        return;
    }
    if (state != PW_STREAM_STATE_ERROR && state != PW_STREAM_STATE_UNCONNECTED)
        return;
    const char* why = error ? error : pw_stream_state_as_string(state);
    self.noteLost(std::string("PipeWire dropped the stream (") + why + ")");
}

// On the data thread, once per quantum: nothing here may wait or allocate.
void PipewireStream::Connection::onProcess(void* data)
{
    auto& self = *static_cast<Connection*>(data);
    pw_buffer* buffer = pw_stream_dequeue_buffer(self.stream);
    if (!buffer)
        return; // all buffers are with the server: it has enough
    spa_data& out = buffer->buffer->datas[0];
    const std::uint64_t asked = buffer->requested ? buffer->requested : mixFormat::kBufferFrames;
    const auto frames =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(asked, out.maxsize / mixFormat::kBytesPerFrame));
    self.mix.mix(static_cast<MixSource::Sample*>(out.data), static_cast<int>(frames));
    out.chunk->offset = 0;
    out.chunk->stride = mixFormat::kBytesPerFrame;
    out.chunk->size = frames * mixFormat::kBytesPerFrame;
    pw_stream_queue_buffer(self.stream, buffer);
}
