#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include <csignal>

namespace pictureboard {

/// While it lives, this process can write no file beyond the given number of bytes.
class FullDisk {
public:
    explicit FullDisk(qint64 room)
        : m_formerHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_formerLimit);
        const rlimit limit{static_cast<rlim_t>(room), m_formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_formerLimit);
        std::signal(SIGXFSZ, m_formerHandler);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*m_formerHandler)(int);
    rlimit m_formerLimit{};
};

}  // namespace pictureboard
