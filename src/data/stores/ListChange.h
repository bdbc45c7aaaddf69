#pragma once

#include "data/LoadData.h"
#include "platform/Disposable.h"

namespace pictureboard {

/// Makes a change in one transaction, and gives the list that `read` finds after it.
template <typename Row>
Result<QList<Row>> changeAndRead(SqlSession& session, const std::function<Result<>()>& change,
                                 Result<QList<Row>> (*read)(SqlSession&))
{
    Result<QList<Row>> rows;
    const auto committed = session.transaction([&] {
        if (const auto changed = change(); !changed)
            return changed;
        rows = read(session);
        return rows.outcome();
    });
    if (!committed)
        return committed.failure();
    return rows;
}

/// Runs `work` on the user database, and hands its result to one of LoadData's writers before `done` is
/// called. The list follows the database even when the context is gone.
template <typename Row, typename Work>
void updateList(void (*keep)(QList<Row>), Work work, QObject* context, Callback<> done)
{
    auto adopt = [keep, context = Guard(context), done = std::move(done)](const Result<QList<Row>>& rows) {
        if (rows)
            keep(*rows);
        if (context && done)
            done(rows.outcome());
    };
    LoadData::connUser->run(LoadData::connUser.get(), std::move(work), std::move(adopt));
}

}  // namespace pictureboard
