#include "views/base/tqvview.h"

#include "data/model.h"

namespace views {

TQVView::TQVView(QObject *parent) : StackScreen(parent)
{
    //: Upper-cased on the button that goes back one screen
    //% "Back"
    m_backButtonLabel = Model::text(QT_TRID_NOOP("back")).toUpper();
    //: Upper-cased on the button that ends a screen, keeping what was changed on it
    //% "Done"
    m_doneButtonLabel = Model::text(QT_TRID_NOOP("done")).toUpper();
}

TQVView::~TQVView() = default;

void TQVView::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void TQVView::setBackButtonLabel(const QString &label)
{
    if (m_backButtonLabel == label)
        return;
    m_backButtonLabel = label;
    emit backButtonLabelChanged();
}

void TQVView::setDoneButtonLabel(const QString &label)
{
    if (m_doneButtonLabel == label)
        return;
    m_doneButtonLabel = label;
    emit doneButtonLabelChanged();
}

void TQVView::creationCompleteHandler()
{
    init();
    update();
}

AnalyticsViewData TQVView::getAnalyticsData() const
{
    return AnalyticsViewData(m_title);
}

void TQVView::deliverBackKey(BackKeyEvent &event)
{
    // While a send is under way the key does nothing: the send's own end
    // leaves the screen, and a restore copy must not replace what it writes.
    if (isLoading()) {
        event.cancel();
        return;
    }
    backKeyPressedHandler(event);
}

void TQVView::setDefaultState()
{
    setCurrentState(STATE_DEFAULT);
}

void TQVView::toggleCurrentState(const QString &state)
{
    if (currentState() != state)
        setCurrentState(state);
    else
        setDefaultState();
}

void TQVView::clickHandler()
{
    if (isLoading())
        return;
    setDefaultState();
}

void TQVView::backClickHandler()
{
    popView();
}

void TQVView::doneClickHandler()
{
    popToFirstView();
}

void TQVView::init() {}

void TQVView::update()
{
    if (m_titleText == m_title)
        return;
    m_titleText = m_title;
    emit titleTextChanged();
}

void TQVView::syncSystemData()
{
    setCurrentState(STATE_LOADING);
    listeners().once(
            Model::instance(), [this](const MySolvaneEvent &event) { syncSystemDataCompleteHandler(event); },
            [this](const MySolvaneEvent &event) { syncSystemDataErrorHandler(event); });
    Model::syncData();
}

void TQVView::syncSystemDataCompleteHandler(const MySolvaneEvent &)
{
    setCurrentState(STATE_DEFAULT);
}

void TQVView::syncSystemDataErrorHandler(const MySolvaneEvent &)
{
    setCurrentState(STATE_DEFAULT);
    openErrorPopup();
}

} // namespace views
