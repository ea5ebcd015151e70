/*
 * Keeps the state of one message pop-up and signals only real changes. The befriended manager can
 * show, centre and remove it; close() additionally raises closed().
 */
#include "components/alertpopupcontainer.h"

AlertPopupContainer::AlertPopupContainer(QObject *parent) : QObject(parent)
{
}

AlertPopupContainer::~AlertPopupContainer() = default;

void AlertPopupContainer::setTitleLabelText(const QString &text)
{
    if (m_titleLabelText == text)
        return;
    m_titleLabelText = text;
    emit titleLabelTextChanged();
}

void AlertPopupContainer::setCloseButtonLabel(const QString &label)
{
    if (m_closeButtonLabel == label)
        return;
    m_closeButtonLabel = label;
    emit closeButtonLabelChanged();
}

// Only the centre is stored, so a new height also moves y: around a centre of 400, growing from
// 150 to 200 moves y from 325 to 300.
void AlertPopupContainer::setHeight(qreal height)
{
    if (height < 0 || m_height == height)
        return;
    m_height = height;
    emit geometryChanged();
}

void AlertPopupContainer::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
    // Raised last, so handlers already find the pop-up not shown.
    emit closed();
}

void AlertPopupContainer::show(bool modal)
{
    // Modality is settled first, so handlers of shownChanged() read the right value.
    if (m_modal != modal) {
        m_modal = modal;
        emit modalChanged();
    }
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
}

void AlertPopupContainer::remove()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void AlertPopupContainer::centerOn(qreal centerX, qreal centerY)
{
    if (m_centerX == centerX && m_centerY == centerY)
        return;
    m_centerX = centerX;
    m_centerY = centerY;
    emit geometryChanged();
}
