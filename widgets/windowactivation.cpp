/*
 * Activation is passed to Qt only off Wayland; there each call does nothing.
 */
#include "widgets/windowactivation.h"

#include "platform/windowplace.h"

#include <QWidget>

namespace WindowActivation {

bool isRequestable()
{
    return !WindowPlace::onWaylandPlatform();
}

void activate(QWidget *widget)
{
    if (widget && isRequestable())
        widget->activateWindow();
}

}  // namespace WindowActivation
