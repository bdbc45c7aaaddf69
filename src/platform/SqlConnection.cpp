#include "platform/SqlConnection.h"

namespace pictureboard {

SqlConnection::SqlConnection(QString path)
    : m_path(std::move(path))
{
}

SqlConnection::~SqlConnection()
{
    m_worker.start(this, [this] { m_session.reset(); }, {});
    // The jobs use the other members, which may go only once the last has been done.
    m_worker.finish();
}

void SqlConnection::post(const QString& sql, const QVariantList& values)
{
    const auto execute = [this, sql, values] {
        // Nobody waits for the outcome, so a failure is only told to whoever reads the program's log.
        if (const auto executed = session().execute(sql, values); !executed)
            qWarning("%s", qUtf8Printable(executed.failure().message));
    };
    m_worker.start(this, execute, {});
}

SqlSession& SqlConnection::session()
{
    if (!m_session)
        m_session = std::make_unique<SqlSession>(m_path);
    return *m_session;
}

}  // namespace pictureboard
