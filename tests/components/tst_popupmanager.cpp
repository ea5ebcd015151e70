/*
 * Checks how the manager places, replaces and lets go of message pop-ups. Each test opens a pop-up
 * over a QQuickItem owner, then resizes, replaces or closes something and compares the geometry
 * with the manager's static answers. Those answers are shared by all the tests, so each test
 * closes the pop-up it still has shown before it ends. Closing and deleting are separate steps: a
 * closed pop-up can still be read, and its deletion is awaited through the event loop.
 */
#include "components/alertpopupcontainer.h"
#include "managers/mysolvanepopupmanager.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

class TestPopupManager : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredOverTheOwner_data();
    void opensCentredOverTheOwner();
    void aSecondMessageReplacesTheFirst();
    void followsTheOwnersResizes();
    void afterClosingResizesMoveNothing();
    void outlivesItsOwner();
};

void TestPopupManager::opensCentredOverTheOwner_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("modal") << true;
    QTest::newRow("not modal") << false;
}

void TestPopupManager::opensCentredOverTheOwner()
{
    QFETCH(bool, modal);
    QQuickItem container;
    container.setSize({ 400, 600 });
    QQuickItem owner(&container);
    owner.setPosition({ 20, 100 });
    owner.setSize({ 360, 400 });

    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, &owner, modal);
    popup->setTitleLabelText(QStringLiteral("The service did not answer."));
    popup->setCloseButtonLabel(QStringLiteral("OK"));
    // The height is set after opening, so y comes out right only if the manager centres again when
    // the pop-up itself grows.
    popup->setHeight(120);

    QVERIFY(popup->isShown());
    QCOMPARE(popup->isModal(), modal);
    // A pop-up that is not modal is still the shown one, but must not count as an open modal.
    QCOMPARE(MySolvanePopupManager::isModalOpen(), modal);
    QCOMPARE(MySolvanePopupManager::shownPopup(), popup);
    QCOMPARE(popup->width(), 300.0);
    // The owner's rectangle in the window is 20..380 by 100..500.
    QCOMPARE(popup->x(), 50.0);
    // The owner's centre is (20 + 360/2, 100 + 400/2) = (200, 300), so the corner is at 200 -
    // 300/2 = 50 and 300 - 120/2 = 240.
    QCOMPARE(popup->y(), 240.0);

    QSignalSpy closed(popup, &AlertPopupContainer::closed);
    popup->close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!MySolvanePopupManager::shownPopup());
    QVERIFY(!MySolvanePopupManager::isModalOpen());
}

void TestPopupManager::aSecondMessageReplacesTheFirst()
{
    QQuickItem owner;
    owner.setSize({ 320, 480 });
    // QPointer turns null when the object is deleted, which lets the test wait for the deletion
    // below.
    QPointer<AlertPopupContainer> first = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(first, &owner, true);
    QSignalSpy firstClosed(first.data(), &AlertPopupContainer::closed);

    auto *second = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(second, &owner, true);
    QVERIFY(!first->isShown());
    // Being replaced hides the pop-up without counting as a close, so code waiting for closed()
    // hears nothing.
    QCOMPARE(firstClosed.count(), 0);
    QVERIFY(second->isShown());
    QCOMPARE(MySolvanePopupManager::shownPopup(), second);

    // The replaced pop-up is dropped; closing it late changes nothing.
    first->close();
    QCOMPARE(firstClosed.count(), 0);
    QTRY_VERIFY(!first);
    second->close();
}

void TestPopupManager::followsTheOwnersResizes()
{
    QQuickItem owner;
    owner.setSize({ 320, 480 });
    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, &owner, true);
    popup->setHeight(100);
    QCOMPARE(popup->x(), 10.0);
    QCOMPARE(popup->y(), 190.0);

    // Rotated.
    owner.setSize({ 480, 320 });
    // x = 480/2 - 300/2 = 90, and y = 320/2 - 100/2 = 110.
    QCOMPARE(popup->x(), 90.0);
    QCOMPARE(popup->y(), 110.0);
    // A taller message stays centred.
    popup->setHeight(200);
    QCOMPARE(popup->y(), 60.0);
    popup->close();
}

void TestPopupManager::afterClosingResizesMoveNothing()
{
    QQuickItem owner;
    owner.setSize({ 320, 480 });
    QPointer<AlertPopupContainer> popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, &owner, true);
    popup->close();
    QSignalSpy moved(popup.data(), &AlertPopupContainer::geometryChanged);
    owner.setSize({ 480, 320 });
    QCOMPARE(moved.count(), 0);
    // It stays remembered until it is gone.
    QCOMPARE(MySolvanePopupManager::popup(), popup.data());
    QTRY_VERIFY(!popup);
    QVERIFY(!MySolvanePopupManager::popup());
}

void TestPopupManager::outlivesItsOwner()
{
    // A screen's message belongs to the stack's container, but even an owner
    // that goes leaves the message on the screen until it is closed.
    auto *owner = new QQuickItem;
    owner->setSize({ 320, 480 });
    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, owner, true);
    // Deleting a QObject deletes its QObject children too, so the pop-up must not be one of the
    // owner's.
    delete owner;
    QVERIFY(popup->isShown());
    QVERIFY(!MySolvanePopupManager::owner());
    QVERIFY(MySolvanePopupManager::isModalOpen());
    popup->close();
    QVERIFY(!MySolvanePopupManager::isModalOpen());
}

QTEST_MAIN(TestPopupManager)
#include "tst_popupmanager.moc"
