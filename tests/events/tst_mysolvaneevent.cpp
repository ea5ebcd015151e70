/*
 * Checks how events travel from a source to its listeners, with no network involved: the calls are
 * never posted, and handleResult or handleError is invoked directly to end them. Dispatching runs
 * the listeners before it returns, so each test can check its captured variables on the next line.
 */
#include "events/mysolvanelisten.h"
#include "net/mysolvanecall.h"

#include <QStandardPaths>
#include <QTest>

class TestMySolvaneEvent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void listenersRunInOrderAndSynchronously()
    {
        MySolvaneEventSource source;
        QStringList order;
        connect(&source, &MySolvaneEventSource::complete, this, [&] { order << "first"; });
        connect(&source, &MySolvaneEventSource::complete, this, [&] { order << "second"; });
        connect(&source, &MySolvaneEventSource::error, this, [&] { order << "error"; });
        // Listeners run in the order they were connected, and the one on error stays silent for a
        // COMPLETE event.
        source.dispatchEvent(MySolvaneEvent::COMPLETE);
        QCOMPARE(order, QStringList({ "first", "second" }));
    }

    void redispatchedEventIsACopyWithTheSameCall()
    {
        MySolvaneCallPtr call = MySolvaneCall::create(QStringLiteral("https://h/x"));
        MySolvaneEventSource relay;
        MySolvaneEvent received;
        connect(&relay, &MySolvaneEventSource::error, this,
                [&](const MySolvaneEvent &event) { received = event; });
        // The relay sends the received event on as its own. The copy names the relay as source but
        // still holds the original call, so a listener further along can tell which call failed.
        connect(call.get(), &MySolvaneEventSource::error, &relay,
                [&](const MySolvaneEvent &event) { relay.dispatchEvent(event); });
        call->handleError(MySolvaneErrorDataPtr::create());
        QCOMPARE(received.type(), MySolvaneEvent::ERROR);
        QCOMPARE(received.call(), call);
        QCOMPARE(received.source(), &relay);
        QVERIFY(!received.bubbles());
        QVERIFY(!received.cancelable());
    }

    void completeCarriesNoCallButItsSource()
    {
        MySolvaneCallPtr call = MySolvaneCall::create(QStringLiteral("https://h/x"));
        MySolvaneEvent received;
        connect(call.get(), &MySolvaneEventSource::complete, this,
                [&](const MySolvaneEvent &event) { received = event; });
        call->handleResult(TQVDataPtr::create(QStringLiteral("<a/>")));
        QVERIFY(!received.call());
        // The event's call is null here, so fromEvent has to recover the call from the source.
        QCOMPARE(MySolvaneCall::fromEvent(received), call);
        QVERIFY(call->success());
    }

    void listenOnceRemovesBothHandlers()
    {
        MySolvaneEventSource source;
        int completes = 0, errors = 0;
        // Whichever signal comes first removes both handlers. The first ERROR brings errors to 1,
        // and the COMPLETE and second ERROR after it find nobody listening, leaving 1 and 0.
        MySolvaneListen::once(&source, this, [&](const MySolvaneEvent &) { ++completes; },
                              [&](const MySolvaneEvent &) { ++errors; });
        source.dispatchEvent(MySolvaneEvent::ERROR);
        source.dispatchEvent(MySolvaneEvent::COMPLETE);
        source.dispatchEvent(MySolvaneEvent::ERROR);
        QCOMPARE(errors, 1);
        QCOMPARE(completes, 0);
    }

    void setRequestHeaderReplacesTheExactName()
    {
        auto call = MySolvaneCall::create(QStringLiteral("https://h/x"));
        call->setRequestHeader(QStringLiteral("If-Match"), QStringLiteral("\"1\""));
        call->setRequestHeader(QStringLiteral("if-match"), QStringLiteral("\"2\""));
        // Names are compared with their letter case. "3" replaces "1" in place at index 0, while
        // if-match keeps its own entry at index 1, so three calls leave two headers.
        call->setRequestHeader(QStringLiteral("If-Match"), QStringLiteral("\"3\""));
        QCOMPARE(call->headers().size(), 2);
        QCOMPARE(call->headers().at(0).second, "\"3\"");
        QCOMPARE(call->headers().at(1).first, "if-match");
    }
};

QTEST_GUILESS_MAIN(TestMySolvaneEvent)
#include "tst_mysolvaneevent.moc"
