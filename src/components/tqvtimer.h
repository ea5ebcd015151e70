#pragma once

#include <QObject>

#include <functional>

// A timer behind an interface, so that code whose timing matters can be
// driven by a controllable clock in tests. start() (re)arms the timer: the
// first timeout comes `msec` after the call, then every `msec` until stop() or
// the next start(); a single-shot timer times out once and is then inactive.
class TQVTimer : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<TQVTimer *(QObject *parent)>;

    explicit TQVTimer(QObject *parent = nullptr) : QObject(parent) {}

    virtual void start(int msec) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    // Repeating unless set otherwise; takes effect at the next start().
    virtual void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }

    // A repeating timer on the event loop's clock (a precise QTimer).
    static TQVTimer *createSystemTimer(QObject *parent);
    // A timer of factory (the event loop's clock when it is empty), set to
    // time out once.
    static TQVTimer *createSingleShot(const Factory &factory, QObject *parent);

signals:
    void timeout();

private:
    bool m_singleShot = false;
};
