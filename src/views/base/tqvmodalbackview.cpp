/*
 * The device key and the back button share backClickHandler(), and m_isBackNavigation carries the
 * fact that back started the send to the handlers that run when it ends.
 */
#include "views/base/tqvmodalbackview.h"

namespace views {

TQVModalBackView::TQVModalBackView(QObject *parent) : TQVModalView(parent) {}

void TQVModalBackView::init()
{
    TQVModalView::init();
    setBackButtonLabel(QStringLiteral("BACK"));
}

void TQVModalBackView::backKeyPressedHandler(BackKeyEvent &event)
{
    // Left uncancelled, the stack would also do its own back, in addition to backClickHandler().
    event.cancel();
    backClickHandler();
}

void TQVModalBackView::backClickHandler()
{
    if (viewHasChanges()) {
        m_isBackNavigation = true;
        sendChanges();
    } else {
        popView();
    }
}

void TQVModalBackView::syncSystemDataCompleteHandler(const MySolvaneEvent &event)
{
    TQVModalView::syncSystemDataCompleteHandler(event);
    if (!m_isBackNavigation)
        popToFirstView();
}

void TQVModalBackView::syncSystemDataErrorHandler(const MySolvaneEvent &event)
{
    TQVModalView::syncSystemDataErrorHandler(event);
    if (!m_isBackNavigation)
        popToFirstView();
}

} // namespace views
