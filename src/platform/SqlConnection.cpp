#include "platform/SqlConnection.h"

namespace pictureboard {

SqlConnection::SqlConnection(QString path)
    : m_path(std::move(path))
{
}

SqlConnection::~SqlConnection()
{
    m_worker.start(nullptr, [this] { m_session.reset(); }, {});
}

void SqlConnection::query(const QString& sql, const QVariantList& values, QObject* context,
                          Callback<SqlRows> done)
{
    const auto work = [sql, values](SqlSession& session) { return session.query(sql, values); };
    run(context, work, std::move(done));
}

void SqlConnection::post(const QString& sql, const QVariantList& values)
{
    query(sql, values, nullptr, {});
}

SqlSession& SqlConnection::session()
{
    if (!m_session)
        m_session = std::make_unique<SqlSession>(m_path);
    return *m_session;
}

}  // namespace pictureboard
