#pragma once

#include <QObject>

#include <functional>

// A repeating timer behind an interface, so that code whose timing matters can
// be driven by a controllable clock in tests. start() (re)arms the timer: the
// first timeout comes `msec` after the call, then every `msec` until stop() or
// the next start().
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

    // A timer on the event loop's clock (a precise QTimer).
    static TQVTimer *createSystemTimer(QObject *parent);

signals:
    void timeout();
};
