#include "desktop_outlet.h"

#include "server_sockets.h"

#include <cstdlib>

DesktopOutlet::DesktopOutlet(MixSource& mix)
    : pipewire_(mix)
    , sdl_(mix)
{
}

std::string DesktopOutlet::findServer()
{
    if (!std::getenv("SDL_AUDIODRIVER")) {
        std::string missing = pipewire_.findServer();
        // A desktop PipeWire served stays PipeWire's while no other server
        // answers: PipeWire is restarting.
        if (missing.empty() || (chosen_ == &pipewire_ && !pulseServerListens())) {
            chosen_ = &pipewire_;
            return missing;
        }
    }
    chosen_ = &sdl_;
    return sdl_.findServer();
}

SoundOutlet::Opened DesktopOutlet::open()
{
    // SDL's drivers may still play without a server (a sound card): the
    // chosen one says.
    findServer();
    return chosen_->open();
}

void DesktopOutlet::close()
{
    if (chosen_)
        chosen_->close();
}

std::string DesktopOutlet::lost()
{
    return chosen_ ? chosen_->lost() : "";
}

std::string DesktopOutlet::server() const
{
    return chosen_ ? chosen_->server() : "";
}
