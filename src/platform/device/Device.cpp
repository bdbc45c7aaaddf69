/*
 * Keeps the living devices as a chain behind one pointer, newest first, so they must be destroyed
 * in reverse order of making.
 */
#include "platform/device/Device.h"

namespace pictureboard {
namespace {

Device* installed = nullptr;

}  // namespace

Device::Device()
    : m_previous(std::exchange(installed, this))
{
}

Device::~Device()
{
    installed = m_previous;
}

Device& device()
{
    if (!installed)
        qFatal("device() is used while there is no Device");
    return *installed;
}

}  // namespace pictureboard
