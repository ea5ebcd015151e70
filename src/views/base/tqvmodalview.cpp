#include "views/base/tqvmodalview.h"

#include "data/model.h"

namespace views {

TQVModalView::TQVModalView(QObject *parent) : TQVView(parent)
{
    setTitle(QStringLiteral("TQVModalView"));
}

void TQVModalView::init()
{
    TQVView::init();
    //: Upper-cased on the button that leaves an editing screen, putting back what was changed on it
    //% "Cancel"
    setBackButtonLabel(Model::text(QT_TRID_NOOP("cancel")).toUpper());
    setDoneButtonLabel(Model::text(QT_TRID_NOOP("done")).toUpper());
    initRestorePoint();
}

void TQVModalView::initRestorePoint()
{
    // A screen created anew by a pop finds the leaving screen's object and
    // keeps the copy the screen that was pushed over it took.
    if (!returnedObject())
        Model::createSystemDataResorePoint();
}

void TQVModalView::backKeyPressedHandler(BackKeyEvent &)
{
    Model::restoreSystemData();
}

void TQVModalView::backClickHandler()
{
    Model::restoreSystemData();
    popView();
}

void TQVModalView::doneClickHandler()
{
    if (viewHasChanges())
        sendChanges();
    else
        popToFirstView();
}

void TQVModalView::syncSystemDataCompleteHandler(const MySolvaneEvent &event)
{
    TQVView::syncSystemDataCompleteHandler(event);
    popView();
}

void TQVModalView::syncSystemDataErrorHandler(const MySolvaneEvent &event)
{
    TQVView::syncSystemDataErrorHandler(event);
    popView();
}

void TQVModalView::sendChanges()
{
    setViewHasChanges(false);
    Model::setSystemHasChanges(true);
    syncSystemData();
}

} // namespace views
