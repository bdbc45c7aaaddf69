#include "support/services/StandInSite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <iostream>

using namespace pictureboard;

namespace {

constexpr int kBadUsage = 2;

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
    if (!isNumber || port == 0)
        return mistake("The port must be a number from 1 to 65535.");

    StandInSite site(port);
    if (!site.isListening()) {
        std::cerr << "The port is taken\n";
        return EXIT_FAILURE;
    }
    site.content.addSamples(5 * site.content.pageSize);
    constexpr int kQuickestMs = 4000;
    constexpr int kSlowestMs = 5000;
    site.onRequest = [slow = arguments.isSet("slow")](const SiteRequest& request) {
        std::cout << qPrintable(request.path) << '\n' << std::flush;
        if (slow)
            QThread::msleep(QRandomGenerator::global()->bounded(kQuickestMs, kSlowestMs + 1));
    };
    std::cout << "Serving " << qPrintable(site.address()) << '\n' << std::flush;
    return QCoreApplication::exec();
}
