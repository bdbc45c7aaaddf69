#pragma once

#include "data/stores/UserFiles.h"
#include "platform/Storage.h"
#include "services/site/Publisher.h"
#include "services/site/WebList.h"
#include "services/site/WebTemplate.h"
#include "support/data/LoadedData.h"
#include "support/platform/Waiting.h"
#include "support/services/StandInSite.h"

#include <gmock/gmock.h>

namespace pictureboard {

/// The application's data on a stage of 1280 by 800, with a stand-in site that has three symbols.
class OnlineTest : public testing::Test {
protected:
    OnlineTest()
    {
        site.content.addSamples();
        site.standIn();
    }

    static QString fileHolding(const QString& address, const QByteArray& bytes)
    {
        EXPECT_TRUE(writeFile(address, bytes));
        return address;
    }

    static WebElementItem ownPicture(const QString& type, const QByteArray& bytes)
    {
        return {{.typesymbol = type, .source = fileHolding(newOwnPictureAddress(), bytes), .xpos = 5}};
    }

    static Publication boardOf(const QList<WebElementItem>& elements)
    {
        return {.uid = "0A1B2C3D-4E5",
                .title = "Мечта & co",
                .desc = "1 + 1 = 2",
                .bgimage = "st_3",
                .preview = fileHolding(newPreviewAddress(), "preview"),
                .stage = {1280, 800},
                .elements = elements};
    }

    // The outcome stays empty if the publisher never finishes.
    std::optional<Publisher::Outcome> publish(const Publication& board)
    {
        std::optional<Publisher::Outcome> outcome;
        // Held in a member so that a request handler can cancel it during the wait below.
        publisher = new Publisher(board, &context);
        QObject::connect(publisher, &Publisher::finished, &context, [&](auto end) { outcome = end; });
        waitForPendingWork();
        return outcome;
    }

    /// Nothing when the callback is not called.
    std::optional<Result<WebPage>> request(WebList& list)
    {
        std::optional<Result<WebPage>> page;
        list.request(&context, [&](const Result<WebPage>& result) { page = result; });
        waitForPendingWork();
        return page;
    }

    static Result<QList<WebElementItem>> open(const WebTemplateSample& sample)
    {
        return await<QList<WebElementItem>>(
            [&](QObject* owner, auto done) { fetchWebTemplate(sample, owner, done); });
    }

    /// What becomes of the records of a board that was made on `stage`.
    QList<WebElementItem> open(const QList<Fields>& records, QSizeF stage = {1280, 800})
    {
        // Replaces the records of the call before, which used the same uid. The star takes it for
        // granted that the template opens.
        site.content.elements["uid"] = records;
        return *open({.uid = "uid", .stage = stage});
    }

    // Members are destroyed in reverse order, so the site outlives the context and the data
    // outlives both.
    LoadedData data;
    StandInSite site;
    QObject context;
    Guard<Publisher> publisher;
};

}  // namespace pictureboard
