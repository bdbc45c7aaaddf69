#pragma once

#include <QObject>

#include <functional>

namespace pictureboard {

/// Opens the information screen, from which the user may ask for the tutorial.
void showInformation(QObject* context, std::function<void()> tutorialRequested);

}  // namespace pictureboard
