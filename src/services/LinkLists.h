#pragma once

#include "platform/Http.h"

namespace pictureboard {

/// One entry of a link list.
struct LinkItem {
    QString name;
    QString desc;
    QString icon;  ///< An address in the application folder or on the web.
    QString url;   ///< For Device::openLink(), unless it starts the tutorial.

    bool startsTutorial() const;
    bool operator==(const LinkItem&) const = default;
};

/// The information screen's three lists. They hold only entries that lead somewhere, so any may be empty but
/// the last, which always offers the tutorial.
class LinkLists : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Fills appCollection() from the promotion feed or, when that fails, from the build settings.
    /// Called once at start, as soon as the edition is set.
    void requestFeed();

    /// The maker's other applications.
    const QList<LinkItem>& appCollection() const { return m_apps; }
    /// The maker's site and mail address.
    QList<LinkItem> webCollection() const;
    /// The video guides and the tutorial.
    QList<LinkItem> tutCollection() const;

signals:
    void appCollectionFilled();

private:
    QList<LinkItem> m_apps;
    HttpCall m_feedCall;
};

LinkLists& linkLists();

}  // namespace pictureboard
