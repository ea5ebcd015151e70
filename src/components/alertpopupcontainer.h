#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MySolvanePopupManager;

// The modal message pop-up: one text and one button that closes it. Open it
// with MySolvanePopupManager::openPopup(), then set the message and the button
// text:
//
//     auto *popup = new AlertPopupContainer;
//     MySolvanePopupManager::openPopup(popup, owner, true);
//     popup->setTitleLabelText(Model::text(QT_TRID_NOOP("error2")));
//     popup->setCloseButtonLabel(Model::text(QT_TRID_NOOP("ok")));
//
// The manager owns it from openPopup() on and deletes it once it is closed or
// replaced. Its look (MessagePopup.qml, drawn by PopupLayer.qml) shows the
// parts bkg, titleLabel, closeButton and dropShadowFilter at (x, y), 300 wide,
// and reports the height of its content.
class AlertPopupContainer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by MySolvanePopupManager")
    // The message shown by the part titleLabel (plain text).
    Q_PROPERTY(QString titleLabelText READ titleLabelText WRITE setTitleLabelText NOTIFY titleLabelTextChanged)
    // The label of the part closeButton.
    Q_PROPERTY(QString closeButtonLabel READ closeButtonLabel WRITE setCloseButtonLabel NOTIFY closeButtonLabelChanged)
    // On the screen: from openPopup() until it is closed or replaced.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(bool modal READ isModal NOTIFY modalChanged)
    // Top left corner in the window's coordinates, kept centred over the owner.
    Q_PROPERTY(qreal x READ x NOTIFY geometryChanged)
    Q_PROPERTY(qreal y READ y NOTIFY geometryChanged)
    Q_PROPERTY(qreal width READ width CONSTANT)
    // The height of its content, reported by the look.
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY geometryChanged)

public:
    static constexpr qreal WIDTH = 300;
    // The height assumed until the look has measured its content.
    static constexpr qreal DEFAULT_HEIGHT = 150;

    explicit AlertPopupContainer(QObject *parent = nullptr);
    ~AlertPopupContainer() override;

    QString titleLabelText() const { return m_titleLabelText; }
    void setTitleLabelText(const QString &text);
    QString closeButtonLabel() const { return m_closeButtonLabel; }
    void setCloseButtonLabel(const QString &label);

    bool isShown() const { return m_shown; }
    bool isModal() const { return m_modal; }
    qreal x() const { return m_centerX - width() / 2; }
    qreal y() const { return m_centerY - m_height / 2; }
    qreal width() const { return WIDTH; }
    qreal height() const { return m_height; }
    void setHeight(qreal height);

    // A tap on closeButton: takes the pop-up off the screen and raises
    // closed(). Does nothing when it is not shown.
    Q_INVOKABLE void close();

signals:
    // The close notice: the user closed the pop-up (not raised when the next
    // openPopup() replaces it).
    void closed();
    void titleLabelTextChanged();
    void closeButtonLabelChanged();
    void shownChanged();
    void modalChanged();
    void geometryChanged();

private:
    friend class MySolvanePopupManager;
    void show(bool modal);
    void remove();
    void centerOn(qreal centerX, qreal centerY);

    QString m_titleLabelText;
    QString m_closeButtonLabel;
    bool m_shown = false;
    bool m_modal = false;
    qreal m_centerX = WIDTH / 2;
    qreal m_centerY = DEFAULT_HEIGHT / 2;
    qreal m_height = DEFAULT_HEIGHT;
};
