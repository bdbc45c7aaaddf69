#include "platform/Background.h"

#include "platform/Disposable.h"
#include "platform/PendingWork.h"

#include <QCoreApplication>

namespace pictureboard {

namespace {

/// The half of a job that is made, called and destroyed on the application's thread.
struct Delivery {
    Guard<> context;
    std::function<void()> done;
    PendingWork pending;
};

std::shared_ptr<Delivery> makeDelivery(QObject* context, std::function<void()> done)
{
    auto delivery = std::make_shared<Delivery>();
    delivery->context = context;
    delivery->done = std::move(done);
    return delivery;
}

void post(std::shared_ptr<Delivery> delivery)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    auto deliver = [delivery = std::move(delivery)] {
        if (delivery->context && delivery->done)
            delivery->done();
    };
    QMetaObject::invokeMethod(application, std::move(deliver), Qt::QueuedConnection);
}

/// Never destroyed, because workers with static storage leave it during exit.
std::vector<QThreadPool*>& livePools()
{
    static auto* pools = new std::vector<QThreadPool*>;
    return *pools;
}

}  // namespace

Workers::Workers(int threads)
{
    m_pool.setMaxThreadCount(threads);
    m_pool.setExpiryTimeout(-1);  // What a job leaves behind for the next may belong to its thread.
    livePools().push_back(&m_pool);
    qRemovePostRoutine(finishAll);
    qAddPostRoutine(finishAll);
}

Workers::~Workers()
{
    std::erase(livePools(), &m_pool);
}

void Workers::start(QObject* context, std::function<void()> work, std::function<void()> done)
{
    m_pool.start([work = std::move(work), delivery = makeDelivery(context, std::move(done))]() mutable {
        std::exchange(work, {})();
        post(std::move(delivery));
    });
}

void Workers::finishAll()
{
    for (QThreadPool* pool : livePools())
        pool->waitForDone();
}

Workers& sharedWorkers()
{
    static Workers workers(QThread::idealThreadCount());
    return workers;
}

void deliverLater(QObject* context, std::function<void()> done)
{
    post(makeDelivery(context, std::move(done)));
}

}  // namespace pictureboard
