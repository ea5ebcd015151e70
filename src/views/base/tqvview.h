#pragma once

#include "views/base/stackscreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class MySolvaneEvent;

namespace views {

// The plain screen: a title bar, a back button, a done button and a content
// area, with the states "default" and "loading". Its QML frame (TQVViewFrame)
// lays out the parts and binds to these properties; taps come in through the
// Q_INVOKABLE entry points.
//
// Leaving: back pops one screen, done pops to the first screen. Editing
// screens derive from TQVModalView or TQVModalBackView instead.
// Bases are named with their namespace, here and in every screen: the QML
// type registration records a base as written and knows no unqualified one.
class TQVView : public views::StackScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // The text titleLabel shows: the title, as update() last wrote it.
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString backButtonLabel READ backButtonLabel WRITE setBackButtonLabel NOTIFY backButtonLabelChanged)
    Q_PROPERTY(QString doneButtonLabel READ doneButtonLabel WRITE setDoneButtonLabel NOTIFY doneButtonLabelChanged)
    // The title bar's picture (without folder or density).
    Q_PROPERTY(QString navigationBarSource READ navigationBarSource CONSTANT)
    // Parts' flags by state: in "loading" the busy indicator shows and the
    // content, back and done buttons are disabled.
    Q_PROPERTY(bool loading READ isLoading NOTIFY currentStateChanged)
    Q_PROPERTY(bool busyIndicatorVisible READ busyIndicatorVisible NOTIFY currentStateChanged)
    Q_PROPERTY(bool contentEnabled READ contentEnabled NOTIFY currentStateChanged)
    Q_PROPERTY(bool backButtonEnabled READ backButtonEnabled NOTIFY currentStateChanged)
    Q_PROPERTY(bool doneButtonEnabled READ doneButtonEnabled NOTIFY currentStateChanged)

public:
    static inline const QString NAVIGATION_BAR_SOURCE = QStringLiteral("tqvNavigationBar2");

    explicit TQVView(QObject *parent = nullptr);
    ~TQVView() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString titleText() const { return m_titleText; }
    QString backButtonLabel() const { return m_backButtonLabel; }
    void setBackButtonLabel(const QString &label);
    QString doneButtonLabel() const { return m_doneButtonLabel; }
    void setDoneButtonLabel(const QString &label);
    QString navigationBarSource() const { return NAVIGATION_BAR_SOURCE; }
    bool busyIndicatorVisible() const { return isLoading(); }
    bool contentEnabled() const { return !isLoading(); }
    bool backButtonEnabled() const { return !isLoading(); }
    bool doneButtonEnabled() const { return !isLoading(); }
    bool viewHasChanges() const { return m_viewHasChanges; }

    // Taps from the layout.
    Q_INVOKABLE void backClicked() { backClickHandler(); }
    Q_INVOKABLE void doneClicked() { doneClickHandler(); }
    // A tap on the screen's own background (nothing else took it).
    Q_INVOKABLE void backgroundClicked() { clickHandler(); }

    // init(), then update().
    void creationCompleteHandler() override;
    // A screen named by its title, with no parameters.
    AnalyticsViewData getAnalyticsData() const override;
    // Ignored while "loading"; otherwise the screen's handler runs.
    void deliverBackKey(BackKeyEvent &event) override;

signals:
    void titleChanged();
    void titleTextChanged();
    void backButtonLabelChanged();
    void doneButtonLabelChanged();

protected:
    void setViewHasChanges(bool changed) { m_viewHasChanges = changed; }

    // Enters "default".
    virtual void setDefaultState();
    // Enters state when the screen is not in it, else setDefaultState().
    void toggleCurrentState(const QString &state);
    // A tap on the background: setDefaultState(), except while "loading".
    virtual void clickHandler();
    // Pops one screen.
    virtual void backClickHandler();
    // Pops to the first screen.
    virtual void doneClickHandler();
    // The first step after creation; nothing of its own here.
    virtual void init();
    // Shows the current values: the title into titleLabel.
    virtual void update();

    // Starts a send of the model's edits: "loading", wait on the model,
    // Model::syncData(). The model's next "complete" or "error" ends it.
    void syncSystemData();
    // "default".
    virtual void syncSystemDataCompleteHandler(const MySolvaneEvent &event);
    // "default", then the "error2" pop-up over the stack.
    virtual void syncSystemDataErrorHandler(const MySolvaneEvent &event);

private:
    QString m_title = QStringLiteral("TQVView");
    QString m_titleText;
    QString m_backButtonLabel;
    QString m_doneButtonLabel;
    bool m_viewHasChanges = false;
};

} // namespace views
