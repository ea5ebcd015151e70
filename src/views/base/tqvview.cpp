#include "views/base/tqvview.h"

#include "components/alertpopupcontainer.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "views/base/screennavigator.h"

#include <QQuickItem>

namespace views {

TQVView::TQVView(QObject *parent) : StackScreen(parent)
{
    m_backButtonLabel = Model::text(QStringLiteral("back")).toUpper();
    m_doneButtonLabel = Model::text(QStringLiteral("done")).toUpper();
}

TQVView::~TQVView()
{
    stopListening();
}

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
    stopListening();
    Model *model = Model::instance();
    m_syncComplete = connect(model, &Model::complete, this,
                             [this](const MySolvaneEvent &event) { syncSystemDataCompleteHandler(event); });
    m_syncError = connect(model, &Model::error, this,
                          [this](const MySolvaneEvent &event) { syncSystemDataErrorHandler(event); });
    Model::syncData();
}

void TQVView::syncSystemDataCompleteHandler(const MySolvaneEvent &)
{
    stopListening();
    setCurrentState(STATE_DEFAULT);
}

void TQVView::syncSystemDataErrorHandler(const MySolvaneEvent &)
{
    stopListening();
    setCurrentState(STATE_DEFAULT);
    openErrorPopup();
}

void TQVView::openErrorPopup(const QString &messageKey)
{
    // Owned by the stack's container, so it stays when this screen goes.
    QObject *owner = navigator() ? static_cast<QObject *>(navigator()->stackView()) : nullptr;
    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, owner, true);
    popup->setTitleLabelText(Model::text(messageKey));
    popup->setCloseButtonLabel(Model::text(QStringLiteral("ok")));
}

void TQVView::pushView(const QString &kind, const ScreenDataPtr &data)
{
    if (ScreenNavigator *stack = navigator())
        stack->pushView(kind, data);
}

void TQVView::popView()
{
    if (ScreenNavigator *stack = navigator())
        stack->popView();
}

void TQVView::popToFirstView()
{
    if (ScreenNavigator *stack = navigator())
        stack->popToFirstView();
}

void TQVView::replaceView(const QString &kind, const ScreenDataPtr &data)
{
    if (ScreenNavigator *stack = navigator())
        stack->replaceView(kind, data);
}

void TQVView::stopListening()
{
    disconnect(m_syncComplete);
    disconnect(m_syncError);
    m_syncComplete = {};
    m_syncError = {};
}

} // namespace views
