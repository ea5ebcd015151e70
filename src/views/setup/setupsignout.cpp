#include "views/setup/setupsignout.h"

#include "data/model.h"
#include "net/mysolvanesession.h"
#include "views/base/screennavigator.h"
#include "views/signin/loginviewscrolling.h"

namespace views {

void SetupSignOut::signOut(ScreenNavigator *navigator, StoredUser storedUser)
{
    if (!Model::demoMode) {
        MySolvaneSession::instance()->logout();
        if (storedUser == StoredUser::Forget) {
            Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
            Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString());
            Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
        }
        Model::logout();
    }
    if (!navigator)
        return;
    // Both in one turn of the event loop: the navigator carries them out as
    // one change, so the first screen is never created again in between.
    navigator->popToFirstView(ScreenNavigator::SlideRight);
    navigator->replaceView(LOGIN_VIEW,
                           ScreenData::create({ { LoginViewScrolling::PREVENT_AUTO_LOGON, true } }),
                           ScreenNavigator::SlideRight);
}

} // namespace views
