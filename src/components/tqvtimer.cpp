/*
 * Implements TQVTimer on a QTimer and picks between that and a supplied factory. The inner timer's
 * timeout is passed on as the interface's own signal, so callers connect the same way to either
 * kind.
 */
#include "components/tqvtimer.h"

#include <QTimer>

namespace {

class SystemTimer final : public TQVTimer
{
public:
    explicit SystemTimer(QObject *parent) : TQVTimer(parent)
    {
        // Qt's default coarse timer may be off by 5% of the interval, which is 25 ms on 500 ms.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &TQVTimer::timeout);
    }

    void start(int msec) override { m_timer.start(msec); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    void setSingleShot(bool singleShot) override
    {
        // Both copies are needed: isSingleShot() reads the base's flag, while the QTimer's own
        // flag makes it stop after one timeout.
        TQVTimer::setSingleShot(singleShot);
        m_timer.setSingleShot(singleShot);
    }

private:
    QTimer m_timer;
};

} // namespace

TQVTimer *TQVTimer::createSystemTimer(QObject *parent)
{
    return new SystemTimer(parent);
}

TQVTimer *TQVTimer::createSingleShot(const Factory &factory, QObject *parent)
{
    // Calling an empty std::function would throw, so it is tested first.
    TQVTimer *timer = factory ? factory(parent) : createSystemTimer(parent);
    timer->setSingleShot(true);
    return timer;
}
