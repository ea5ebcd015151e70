#include "views/home/tqvchoiceview.h"

namespace views {

TQVChoiceView::TQVChoiceView(const QList<RadioGroup::Choice> &choices, QObject *parent)
    : TQVModalView(parent), m_radioGroup(new RadioGroup(this))
{
    m_radioGroup->setChoices(choices);
    connect(m_radioGroup, &RadioGroup::change, this, &TQVChoiceView::radioGroupChangeHandler);
}

void TQVChoiceView::radioGroupChangeHandler()
{
    // While the send runs the record is not edited; the group goes back to
    // the value stored.
    if (isLoading()) {
        update();
        return;
    }
    setViewHasChanges(true);
    updateModel();
}

} // namespace views
