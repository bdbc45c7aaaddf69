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

void SqlConnection::post(const QString& sql, const QVariantList& values)
{
    const auto execute = [this, sql, values] { std::ignore = session().execute(sql, values); };
    m_worker.start(nullptr, execute, {});
}

SqlSession& SqlConnection::session()
{
    if (!m_session)
        m_session = std::make_unique<SqlSession>(m_path);
    return *m_session;
}

}  // namespace pictureboard
