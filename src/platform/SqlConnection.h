#pragma once

#include "platform/Background.h"
#include "platform/SqlSession.h"

namespace pictureboard {

/// A SQLite file with a thread of its own. Jobs run and are delivered in the order given. A job is done
/// even if its context is gone, and the connection does not end before its last job. It has to end
/// before the application does.
class SqlConnection : public QObject {
public:
    /// The file is opened by the first job.
    explicit SqlConnection(QString path);
    ~SqlConnection() override;

    /// Calls `work(SqlSession&)` on the connection's thread, then `done(its result)` on the application's.
    template <typename Work, typename Done>
    void run(QObject* context, Work work, Done done)
    {
        auto job = [this, work = std::move(work)]() mutable { return work(session()); };
        m_worker.run(context, std::move(job), std::move(done));
    }

    /// Runs a statement whose outcome nobody waits for. A failure goes to the log.
    void post(const QString& sql, const QVariantList& values);

private:
    SqlSession& session();

    const QString m_path;
    std::unique_ptr<SqlSession> m_session;  ///< Touched only by the worker.
    Workers m_worker{1};
};

}  // namespace pictureboard
