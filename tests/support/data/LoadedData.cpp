/*
 * Puts Main, Loc and LoadData through a start that a test can repeat, and lets it query the user
 * database afterwards.
 */
#include "support/data/LoadedData.h"

#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "support/data/MainForTests.h"
#include "support/platform/Waiting.h"

#include <gtest/gtest.h>

namespace pictureboard {

LoadedData::LoadedData(QSize stage, const QString& locale)
    : m_stage(stage)
    , m_locale(locale)
{
    restart();
}

LoadedData::~LoadedData()
{
    Main::reset();
}

void LoadedData::restart()
{
    // The reset comes first, so that the locale and the stage size set next are what the start
    // finds.
    Main::reset();
    MainForTests::edition().LOCALE = m_locale;
    Main::measure(m_stage);
    Result<> result = Loc::load();
    if (result)
        result = await([](QObject* context, auto done) { LoadData::start("1.0.0", context, done); });
    ASSERT_TRUE(result) << result.failure().message.toStdString();
}

SqlRows queryUserDatabase(const QString& sql, const QVariantList& values)
{
    const auto query = [=](SqlSession& session) { return session.query(sql, values); };
    const auto rows =
        await<SqlRows>([&](QObject* context, auto done) { LoadData::connUser->run(context, query, done); });
    // A failed statement fails the test without ending it, and the caller gets no rows.
    EXPECT_TRUE(rows) << rows.failure().message.toStdString();
    return rows ? *rows : SqlRows();
}

}  // namespace pictureboard
