#include "support/services/StandInSite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

using namespace pictureboard;

namespace {

constexpr int kBadUsage = 2;
constexpr std::size_t kMostWaitingLines = 10'000;

/// Prints lines on a thread of its own, so that a log that nobody reads never holds up the site: while the
/// reader lags far behind, lines are left out.
class Log {
public:
    static void print(std::string line)
    {
        static Log* const log = new Log;  // Never destroyed: its thread may be printing until the very end.
        log->add(std::move(line));
    }

private:
    Log()
    {
        // The members are complete before the constructor's body runs, so the thread can use them
        // at once.
        std::thread([this] { printAll(); }).detach();
    }

    void add(std::string line)
    {
        const std::scoped_lock lock(m_mutex);
        // When the queue is full, the new line is the one left out; those that wait keep their
        // order.
        if (m_lines.size() < kMostWaitingLines)
            m_lines.push_back(std::move(line));
        m_waiting.notify_one();
    }

    [[noreturn]] void printAll()
    {
        while (true) {
            std::unique_lock lock(m_mutex);
            // The condition looks at the queue itself, so a line added before the wait began is
            // not missed, and a wake without a line does no harm.
            m_waiting.wait(lock, [this] { return !m_lines.empty(); });
            const std::string line = std::move(m_lines.front());
            m_lines.pop_front();
            // Printing can block for as long as the reader does. Holding the lock meanwhile would
            // make add() wait, and the site with it.
            lock.unlock();
            std::cout << line << '\n' << std::flush;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::deque<std::string> m_lines;
};

}  // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Stands in for the site, the promotion feed and the image search. "
                                        "What is published to it lasts until it ends.");
    arguments.addHelpOption();
    arguments.addOption({"port", "The loopback port to listen on.", "number", "8642"});
    arguments.addOption({"slow", "Answers each request only after 4 to 5 seconds, one at a time, as a slow "
                                 "connection would."});
    arguments.process(application);
    const auto mistake = [](const char* text) {
        std::cerr << "stand-in-site: " << text << " Try --help.\n";
        return kBadUsage;
    };
    if (!arguments.positionalArguments().isEmpty())
        return mistake("It takes no arguments but its options.");
    bool isNumber = false;
    const ushort port = arguments.value("port").toUShort(&isNumber);
    // toUShort() already fails on text and on numbers above 65535, but accepts 0, which needs its
    // own check.
    if (!isNumber || port == 0)
        return mistake("The port must be a number from 1 to 65535.");

    StandInSite site(port);
    if (!site.isListening()) {
        std::cerr << "The port is taken\n";
        return EXIT_FAILURE;
    }
    // Enough for five full pages, so that paging can be tried.
    site.content.addSamples(5 * site.content.pageSize);
    constexpr int kQuickestMs = 4000;
    constexpr int kSlowestMs = 5000;
    // Sleeping here blocks the event loop's thread, which is what makes requests wait for one
    // another. The upper bound of bounded() is exclusive, hence the + 1 to allow 5000.
    site.onRequest = [slow = arguments.isSet("slow")](const SiteRequest& request) {
        Log::print(request.path.toStdString());
        if (slow)
            QThread::msleep(QRandomGenerator::global()->bounded(kQuickestMs, kSlowestMs + 1));
    };
    Log::print("Serving " + site.address().toStdString());
    return QCoreApplication::exec();
}
