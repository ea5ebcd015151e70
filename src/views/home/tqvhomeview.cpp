/*
 * Drives the main screen: it turns the model's shared records into display texts and flags, and
 * taps into edits, synchronisations or new screens. A tap or poll tick that needs the service
 * enters the loading state, registers one-time handlers and starts the model's work; those
 * handlers leave loading, run the action kept in m_nextAction and refresh. State changes lead to
 * update(), which fills the fields step by step and emits displayChanged(). The poll starts in
 * init() and has to stop before another screen is pushed.
 */
#include "views/home/tqvhomeview.h"
#include "views/home/tqvsetpointview.h"

#include "views/base/screennavigator.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "datetimeoffset.h"

#include <QLoggingCategory>

#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcViews)

namespace views {

namespace {

const QString DEGREE = QStringLiteral("\u00B0");
const QString DASHES = QStringLiteral("--");

// Tells a reading from an empty or textual value: "72" and "-3.5" pass, "" and "--" do not.
bool readsAsNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// A resource format with one placeholder {0}; a missing text shows the value alone.
QString formatText(const QString &key, const QString &value)
{
    QString format = Model::text(key);
    // Also covers a text that exists but lacks the placeholder. "Location: {0}" with "Cabin" gives
    // "Location: Cabin"; a bare "Location" gives "Cabin", so the name is not lost.
    if (!format.contains(QLatin1String("{0}")))
        format = QStringLiteral("{0}");
    return format.replace(QLatin1String("{0}"), value);
}

} // namespace

const QStringList TQVHomeView::BRAND_LOGOS = {
    TQVSystemData::BRAND_BRISDALE, TQVSystemData::BRAND_HOLLOWMERE, TQVSystemData::BRAND_PENNLOCK,
    TQVSystemData::BRAND_QUARROW,  TQVSystemData::BRAND_FERNHAVEN,  TQVSystemData::BRAND_ORVIK,
    TQVSystemData::BRAND_TOLLBECK,
};

TQVHomeView::TQVHomeView(QObject *parent) : TQVModalView(parent), m_targetList(new ChooserModel(this))
{
    setTitle(QStringLiteral("Home"));
    setStates({ STATE_LOCATION, STATE_TARGET_SELECTION });
    // Ties the display to the state: code that changes the state relies on this to run update(),
    // so whatever update() reads, such as m_targetSelectionMode, has to be set before the change.
    connect(this, &StackScreen::currentStateChanged, this, &TQVHomeView::currentStateChangeHandler);
}

TQVHomeView::~TQVHomeView()
{
    destroy();
}

AnalyticsViewData TQVHomeView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Home"));
}

// --- Creation, poll and synchronisation ---------------------------------------

void TQVHomeView::init()
{
    TQVModalView::init();
    m_refreshTimer = services().createTimer(this);
    connect(m_refreshTimer, &TQVTimer::timeout, this, &TQVHomeView::handleRefreshTimer);
    m_refreshTimer->start(Model::DATA_POLLING_INTERVAL);
    // Comes last because it may start a synchronisation at once when the data has already aged.
    setDefaultState();
}

void TQVHomeView::destroy()
{
    // The pointer is null before init() or once the timer is gone. Several paths end here
    // (removal, a pushed screen, the destructor), so repeated calls have to be harmless.
    if (!m_refreshTimer)
        return;
    m_refreshTimer->stop();
    disconnect(m_refreshTimer, nullptr, this, nullptr);
}

void TQVHomeView::handleRefreshTimer()
{
    refreshData();
}

void TQVHomeView::refreshData()
{
    if (Model::isDataExpired())
        syncData();
}

void TQVHomeView::syncData()
{
    if (isLoading())
        return;
    // Moves the edit mark from the screen to the model. If it stayed set here, setDefaultState()
    // would see unsent edits again when this round ends.
    if (viewHasChanges()) {
        setViewHasChanges(false);
        Model::setSystemHasChanges(true);
    }
    qCDebug(lcViews) << "home screen synchronises; pending:" << m_nextAction;
    setCurrentState(STATE_LOADING);
    // Registered before the model starts, so that an answer arriving during the call itself still
    // finds its handler.
    listeners().once(
            Model::instance(), [this](const MySolvaneEvent &) { syncDataCompleteHandler(); },
            [this](const MySolvaneEvent &) { syncDataErrorHandler(); });
    Model::syncData();
}

void TQVHomeView::setDefaultState()
{
    // The completion handlers also get here, while the screen is still loading. syncData() then
    // returns at once, and the handleNextAction() that follows takes the action stored here and
    // sets the default state. Data that is still expired after a round therefore does not start
    // another round straight away; the next poll tick tries again. The action stored here replaces
    // one that was waiting.
    if (viewHasChanges() || Model::isDataExpired()) {
        m_nextAction = ACTION_SET_DEFAULT_STATE;
        syncData();
        return;
    }
    setCurrentState(STATE_DEFAULT);
}

void TQVHomeView::handleNextAction()
{
    // Emptied before it is acted on, so an action runs once and anything stored while it runs is
    // kept for the next round.
    const QString action = std::exchange(m_nextAction, QString());
    if (action == ACTION_PUSH_MENU_VIEW) {
        destroy();
        pushView(MENU_VIEW);
    } else if (action == ACTION_SET_DEFAULT_STATE) {
        setCurrentState(STATE_DEFAULT);
    } else if (action == ACTION_CHOOSE_LOCATION) {
        // The edits have just been handed on: open the chooser without a
        // second round, also while the model still holds edits it could not write.
        openTargetSelection(TARGET_LOCATIONS);
    } else if (action == ACTION_CHOOSE_SYSTEM) {
        openTargetSelection(TARGET_SYSTEMS);
    }
}

void TQVHomeView::syncDataCompleteHandler()
{
    // Leaves the loading state first; a pending action may then open the chooser or push the menu
    // from an active screen. The closing signal also announces the emptied nextAction.
    setActiveState();
    handleNextAction();
    emit displayChanged();
}

void TQVHomeView::syncDataErrorHandler()
{
    // Copied first because setActiveState() may overwrite m_nextAction and handleNextAction()
    // empties it; the fallback below still needs to know which chooser was asked for.
    const QString pending = m_nextAction;
    setActiveState();
    handleNextAction();
    openErrorPopup();
    // A write the service keeps refusing must not pin the user to this
    // location or system: the chooser asked for opens anyway.
    if (!isLoading() && currentState() != STATE_TARGET_SELECTION) {
        if (pending == ACTION_CHOOSE_LOCATION)
            openTargetSelection(TARGET_LOCATIONS);
        else if (pending == ACTION_CHOOSE_SYSTEM)
            openTargetSelection(TARGET_SYSTEMS);
    }
    emit displayChanged();
}

void TQVHomeView::loadCompleteHandler()
{
    setActiveState();
    handleNextAction();
    // Called outright because the new location's or system's records have to be shown even if the
    // state change has already refreshed the display.
    update();
}

void TQVHomeView::loadErrorHandler()
{
    setActiveState();
    handleNextAction();
    // Runs after a failure too: the selection may have moved while its records are absent, which
    // is the case update() covers with "--".
    update();
    openErrorPopup();
}

void TQVHomeView::currentStateChangeHandler()
{
    update();
}

void TQVHomeView::backKeyPressedHandler(BackKeyEvent &event)
{
    if (Model::systemHasChanges())
        return; // the stack's own back still follows
    TQVModalView::backKeyPressedHandler(event);
}

// --- Hold ---------------------------------------------------------------------

void TQVHomeView::holdClickHandler()
{
    // The same flags that the layout shows are checked again, because a tap can arrive through the
    // invokable method whatever the button looks like. With programming off the button is hidden,
    // so its "RESUME" label leads nowhere.
    if (isLoading() || !m_holdButtonEnabled || !m_holdButtonVisible)
        return;
    const TQVSystemDataPtr system = Model::systemData;
    if (!system)
        return;
    const int zone = Model::zoneIndex();
    if (system->getZoneHold(zone) == TQVSystemData::HOLD_ON) {
        setViewHasChanges(true);
        system->setZoneHold(zone, TQVSystemData::HOLD_OFF);
        system->setZoneHoldTime(zone, QString());
    } else {
        const QString day = Model::getCurrentDay();
        const QString period = Model::getZoneCurrentActivity(zone);
        // "0" for the day or period means there is no current period to take set points from.
        // Leaving before setViewHasChanges() keeps the record untouched and sends nothing.
        if (day == u"0" || period == u"0")
            return;
        setViewHasChanges(true);
        system->setZoneHold(zone, TQVSystemData::HOLD_ON);
        system->setZoneHoldTime(zone, QString());
        // The period's set points, as the set point screen starts a hold.
        const auto [heat, cool] = TQVSetpointView::startingHoldSetPoints(*system, zone, day, period);
        // Heat first: the cool setter's deadband rule has the last word.
        system->setZoneHoldHeatSetPoint(zone, heat);
        system->setZoneHoldCoolSetPoint(zone, cool);
    }
    // Shows the new hold before syncData() enters the loading state, in which update() returns
    // without working out any texts.
    update();
    syncData();
}

// --- Drop-down, chooser and navigation -----------------------------------------

void TQVHomeView::locationClickHandler()
{
    if (isLoading())
        return;
    toggleCurrentState(STATE_LOCATION);
}

void TQVHomeView::chooseTarget(const QString &mode, const QString &pendingAction)
{
    if (isLoading())
        return;
    // Unsent edits, the screen's own or the model's, go out before the
    // reload that a change of location or system brings.
    if (viewHasChanges() || Model::systemHasChanges()) {
        // The chooser does not open yet: the action waits for the end of the synchronisation, and
        // handleNextAction() then opens it through openTargetSelection(), which does not check for
        // edits again.
        m_nextAction = pendingAction;
        syncData();
        return;
    }
    m_targetSelectionMode = mode;
    toggleCurrentState(STATE_TARGET_SELECTION);
}

void TQVHomeView::currentLocationClickHandler()
{
    chooseTarget(TARGET_LOCATIONS, ACTION_CHOOSE_LOCATION);
}

void TQVHomeView::currentSystemClickHandler()
{
    chooseTarget(TARGET_SYSTEMS, ACTION_CHOOSE_SYSTEM);
}

void TQVHomeView::openTargetSelection(const QString &mode)
{
    // Set before the state changes, since the refresh that follows picks the list by this mode.
    // When the chooser is already open there is no change of state to trigger it, so update() is
    // called directly.
    m_targetSelectionMode = mode;
    if (currentState() == STATE_TARGET_SELECTION)
        update();
    else
        setCurrentState(STATE_TARGET_SELECTION);
}

void TQVHomeView::zoneClickHandler()
{
    if (isLoading())
        return;
    m_targetSelectionMode = TARGET_ZONES;
    toggleCurrentState(STATE_TARGET_SELECTION);
}

void TQVHomeView::targetListClickHandler(int row)
{
    if (isLoading() || currentState() != STATE_TARGET_SELECTION)
        return;
    const std::optional<int> value = m_targetList->valueAt(row);
    if (!value)
        return;
    const int index = *value;

    if (m_targetSelectionMode == TARGET_ZONES) {
        // A zone belongs to the system already loaded, so the pick needs no reload; returning to
        // the active state redraws the screen with the new zone's values.
        Model::setZoneIndex(index);
        setActiveState();
        return;
    }
    const bool locations = m_targetSelectionMode == TARGET_LOCATIONS;
    // Picking the entry already selected closes the chooser and spares a reload.
    if ((locations ? Model::locationIndex() : Model::systemIndex()) == index) {
        setActiveState();
        return;
    }
    setCurrentState(STATE_LOADING);
    // The handlers go in before the change begins, as in syncData(). Loading is entered first, so
    // further taps are turned away until one of them runs.
    listeners().once(
            Model::instance(), [this](const MySolvaneEvent &) { loadCompleteHandler(); },
            [this](const MySolvaneEvent &) { loadErrorHandler(); });
    if (locations)
        Model::changeLocation(index);
    else
        Model::changeSystem(index);
}

void TQVHomeView::syncClickHandler()
{
    syncData();
}

void TQVHomeView::setupClicked()
{
    if (isLoading())
        return;
    menuClickHandler();
}

void TQVHomeView::menuClickHandler()
{
    if (viewHasChanges()) {
        // The menu waits for the edits to go out; handleNextAction() then stops the poll and
        // pushes it, the same two steps as below.
        m_nextAction = ACTION_PUSH_MENU_VIEW;
        syncData();
        return;
    }
    destroy();
    pushView(MENU_VIEW);
}

void TQVHomeView::modeClicked()
{
    if (m_modeButtonEnabled)
        navButtonClickHandler(MODE_VIEW);
}

void TQVHomeView::fanClicked()
{
    if (m_fanButtonEnabled)
        navButtonClickHandler(FAN_VIEW);
}

void TQVHomeView::heatClicked()
{
    if (m_heatButtonEnabled)
        navButtonClickHandler(SETPOINT_VIEW, TQVSystemData::MODE_HEAT);
}

void TQVHomeView::coolClicked()
{
    if (m_coolButtonEnabled)
        navButtonClickHandler(SETPOINT_VIEW, TQVSystemData::MODE_COOL);
}

void TQVHomeView::navButtonClickHandler(const QString &kind, const QString &setpointMode)
{
    if (isLoading())
        return;
    // Stops the poll before leaving, so no tick synchronises behind a screen that is editing the
    // same record.
    destroy();
    if (setpointMode.isEmpty())
        pushView(kind);
    else
        pushView(kind, ScreenData::create({ { QStringLiteral("mode"), setpointMode } }));
}

// --- Display ------------------------------------------------------------------

void TQVHomeView::update()
{
    m_backButtonVisible = false;
    m_doneButtonVisible = false;
    // Texts stay as they were during loading, as the records may be in the middle of being
    // replaced; the signal still goes out for the button flags above.
    if (isLoading()) {
        emit displayChanged();
        return;
    }
    // Each step needs its records. When one is missing after a failed reload
    // of the system shown, the first step without it ends the update and the
    // fields not yet written keep what they showed. After a change of
    // location or system whose records did not load, those values belong to
    // another system: the screen shows the selection, "--" for every reading
    // it cannot make and the controls that need the records disabled.
    const int location = Model::locationIndex();
    const int system = Model::systemIndex();
    const bool complete = Model::systemData && Model::systemStatusData;
    // Example: location 0, system 0 is shown and the user moves to location 1, whose records fail
    // to load. The indexes differ, so the steps write "--" and 1 becomes the shown location. At
    // the next update they match, placeholders is false, and the dashes stay because the first
    // step without its record ends the chain.
    const bool placeholders = !complete && (location != m_shownLocation || system != m_shownSystem);
    // Runs ahead of the steps because they read the zone index it may correct. Its result is kept
    // apart so that a missing system record can still go on with placeholders.
    const bool zoneChecked = validateZoneIndex();
    if ((zoneChecked || placeholders) && updateLocation() && updateZone(placeholders)
        && updateTemps(placeholders) && updateSetpoints(placeholders) && updateEquipType(placeholders)
        && updateBrand(placeholders)) {
        m_shownLocation = location;
        m_shownSystem = system;
        if (currentState() == STATE_TARGET_SELECTION) {
            // Has to follow updateLocation(), whose header texts it replaces with the chooser's
            // heading.
            updateTargetSelectionList();
        } else if (currentState() == STATE_LOCATION) {
            updateLocationDropdown();
            updateStatus(placeholders);
        }
    }
    if (currentState() != STATE_TARGET_SELECTION)
        m_targetList->setItems({});
    emit displayChanged();
}

bool TQVHomeView::validateZoneIndex()
{
    const TQVSystemDataPtr system = Model::systemData;
    if (!system)
        return false;
    // Zones count from 1. With 4 zones in use an index of 5, left over from another system, falls
    // back to 1; without zoning it is set to 1 whatever it was.
    if (!system->zoningEnabled() || Model::zoneIndex() > system->zonesUsed())
        Model::setZoneIndex(1);
    return true;
}

bool TQVHomeView::updateLocation()
{
    m_locationText = Model::locationName(Model::locationIndex());
    m_systemText = Model::systemName(Model::locationIndex(), Model::systemIndex());
    return true;
}

bool TQVHomeView::updateZone(bool placeholders)
{
    const TQVSystemDataPtr system = Model::systemData;
    if (!system) {
        if (!placeholders)
            return false;
        // Whether the system has zones is not known: no zone to choose.
        m_zoneButtonVisible = false;
        m_zoneButtonLabel = DASHES;
        return true;
    }
    m_zoneButtonVisible = system->zoningEnabled();
    m_zoneButtonLabel = system->getZoneName(Model::zoneIndex());
    return true;
}

bool TQVHomeView::updateTemps(bool placeholders)
{
    const TQVSystemDataPtr system = Model::systemData;
    const TQVSystemStatusDataPtr status = Model::systemStatusData;
    if (!system || !status) {
        if (!placeholders)
            return false;
        m_oatText = DASHES;
        m_iatText = DASHES;
        return true;
    }
    const QString units = system->cfgem();
    m_units = units;
    const QString oat = status->getOat(units);
    // The degree sign is added to a number alone: "72" shows as "72°", an empty reading as "--".
    m_oatText = readsAsNumber(oat) ? oat + DEGREE : DASHES;
    m_iatText = status->getZoneTemp(Model::zoneIndex(), units);
    m_indoorTempGap = units == TQVSystemData::UNITS_F ? -5 : -12;
    return true;
}

bool TQVHomeView::updateSetpoints(bool placeholders)
{
    const TQVSystemDataPtr system = Model::systemData;
    const TQVSystemStatusDataPtr status = Model::systemStatusData;
    if (!system || !status) {
        if (!placeholders)
            return false;
        m_heatIconVisible = false;
        m_coolIconVisible = false;
        m_fanIconVisible = false;
        m_humidityText = DASHES + QStringLiteral("% Humidity");
        // The hold needs the status's day and period as well.
        m_holdButtonEnabled = false;
        m_modeButtonEnabled = bool(system);
        m_fanButtonEnabled = bool(system);
        // With the system record present and just the status missing, the code goes on below:
        // mode, fan and set points can still be read, while the hold stays disabled and the icons
        // keep the hidden state set above.
        if (!system) {
            m_modeText = DASHES;
            m_fanText = DASHES;
            m_activityText = DASHES;
            m_holdButtonLabel = QStringLiteral("HOLD");
            m_heatText = DASHES;
            m_coolText = DASHES;
            return true;
        }
    }
    const int zone = Model::zoneIndex();
    const QString units = system->cfgem();
    const QString mode = system->mode();

    m_modeButtonEnabled = true;
    m_fanButtonEnabled = true;
    m_modeText = Model::getModeLocalized(mode).toUpper();
    // The fan texts' English and notes stand with the mode texts beside Model::text.
    const QString fan = system->fan().toLower();
    // Three texts stand for all fan modes: anything other than off and auto, a speed such as low
    // included, reads as on.
    const QString fanKey = fan == TQVSystemData::FAN_MODE_OFF ? QStringLiteral(QT_TRID_NOOP("off"))
            : fan == TQVSystemData::FAN_MODE_AUTO           ? QStringLiteral(QT_TRID_NOOP("auto"))
                                                            : QStringLiteral(QT_TRID_NOOP("on"));
    m_fanText = Model::text(fanKey).toUpper();

    // "OFF", "HOLD" and "RESUME" are the screen's own fixed texts, the same
    // in every language; the activity texts come from the bundle.
    if (mode == TQVSystemData::MODE_OFF) {
        m_activityText = QStringLiteral("OFF");
        m_holdButtonLabel = QStringLiteral("HOLD");
        m_holdButtonEnabled = false;
        m_heatText.clear();
        m_coolText.clear();
    } else {
        m_holdButtonEnabled = bool(status);
        // With programming off there is no schedule to follow, so the hold set points are shown as
        // if a hold were on.
        if (system->getZoneHold(zone) == TQVSystemData::HOLD_ON || !system->programmingEnabled()) {
            m_holdButtonLabel = QStringLiteral("RESUME");
            const QString until = system->getZoneHoldTime(zone);
            // An empty or unreadable end time yields an invalid QDateTime, and the text is then
            // the plain hold without a time.
            const QDateTime time = until.isEmpty() ? QDateTime() : Model::getDateFromMilitaryTime(until);
            if (time.isValid()) {
                //: Upper-cased on the home screen before the time a hold of the set points ends
                //% "Hold until"
                m_activityText = Model::text(QT_TRID_NOOP("holduntil1")).toUpper() + QLatin1Char(' ')
                        + Model::getFormattedTime(Model::roundTime(time));
            } else {
                //: Upper-cased on the home screen while the set points are held without an end time
                //% "Hold"
                m_activityText = Model::text(QT_TRID_NOOP("hold")).toUpper();
            }
            m_heatText = system->getZoneHoldHeatSetPoint(zone, units) + DEGREE;
            m_coolText = system->getZoneHoldCoolSetPoint(zone, units) + DEGREE;
        } else {
            m_holdButtonLabel = QStringLiteral("HOLD");
            const QString day = Model::getCurrentDay();
            const QString period = Model::getZoneCurrentActivity(zone);
            m_activityText = status ? Model::getLocalizedActivity(period).toUpper() : DASHES;
            // No current period, so there is no key to look set points up by: both show "--°".
            // holdClickHandler() refuses a hold on the same test.
            if (day == u"0" || period == u"0") {
                m_heatText = DASHES + DEGREE;
                m_coolText = DASHES + DEGREE;
            } else {
                m_heatText = system->getZoneDayActivityHeatSetPoint(zone, day, period, units) + DEGREE;
                m_coolText = system->getZoneDayActivityCoolSetPoint(zone, day, period, units) + DEGREE;
            }
        }
    }

    if (status) {
        m_heatIconVisible = status->getZoneHeatIcon(zone);
        m_coolIconVisible = status->getZoneCoolIcon(zone);
        m_fanIconVisible = status->getZoneFanIcon(zone);
        // A fixed text of the screen, the same in every language.
        m_humidityText = status->getHumidity() + QStringLiteral("% Humidity");
    }
    return true;
}

bool TQVHomeView::updateEquipType(bool placeholders)
{
    const TQVSystemDataPtr system = Model::systemData;
    if (!system) {
        if (!placeholders)
            return false;
        m_heatButtonEnabled = false;
        m_coolButtonEnabled = false;
        // The "--" of the set points stays in sight.
        m_heatLabelVisible = true;
        m_coolLabelVisible = true;
        m_holdButtonVisible = true;
        m_activityVisible = true;
        return true;
    }
    const QString type = system->cfgtype();
    const QString mode = system->mode();
    const bool cools = type == TQVSystemData::TYPE_COOL || type == TQVSystemData::TYPE_HEAT_COOL;
    const bool heats = type == TQVSystemData::TYPE_HEAT || type == TQVSystemData::TYPE_HEAT_COOL;
    // Equipment and mode both have to allow the set point. A heat-only system in auto mode enables
    // heat and hides cool; a heat and cool system in cool mode does the reverse.
    m_coolButtonEnabled = cools && (mode == TQVSystemData::MODE_COOL || mode == TQVSystemData::MODE_AUTO);
    m_coolLabelVisible = m_coolButtonEnabled;
    m_heatButtonEnabled = heats
            && (mode == TQVSystemData::MODE_HEAT || mode == TQVSystemData::MODE_EHEAT
                || mode == TQVSystemData::MODE_AUTO);
    m_heatLabelVisible = m_heatButtonEnabled;
    const bool programming = system->programmingEnabled();
    m_holdButtonVisible = programming;
    m_activityVisible = programming;
    return true;
}

bool TQVHomeView::updateBrand(bool placeholders)
{
    const TQVSystemDataPtr system = Model::systemData;
    if (!system) {
        if (!placeholders)
            return false;
        m_brandImage.clear();
        return true;
    }
    const QString brand = system->brand();
    // A brand code without a logo gives an empty string, so the layout is not asked for an image
    // that the list does not name.
    m_brandImage = BRAND_LOGOS.contains(brand) ? brand : QString();
    return true;
}

void TQVHomeView::updateLocationDropdown()
{
    //: Home screen drop-down: the entry that opens the choice of location; {0} is the location's name
    //% "Location: {0}"
    m_currentLocationLabel = formatText(QStringLiteral(QT_TRID_NOOP("locationMenu.locationFormat")),
                                        Model::locationName(Model::locationIndex()));
    //: Home screen drop-down: the entry that opens the choice of system; {0} is the system's name
    //% "System: {0}"
    m_currentSystemLabel = formatText(QStringLiteral(QT_TRID_NOOP("locationMenu.systemFormat")),
                                      Model::systemName(Model::locationIndex(), Model::systemIndex()));
    // An entry that opens a choice makes sense from two upwards; with one location or one system
    // it is hidden.
    m_currentLocationVisible = Model::locationCount() >= 2;
    m_currentSystemVisible = Model::systemCount(Model::locationIndex()) >= 2;
}

void TQVHomeView::updateStatus(bool placeholders)
{
    const TQVSystemStatusDataPtr status = Model::systemStatusData;
    if (!status && placeholders) {
        // Still the way to load again.
        m_statusTimeLabel = DASHES;
        m_statusTimeVisible = true;
        return;
    }
    const std::optional<DateTimeOffset> time =
            status ? DateTimeOffset::fromText(status->timestamp()) : std::nullopt;
    // A missing, unreadable or invalid timestamp hides the entry instead of leaving an older time
    // in sight.
    if (!time || !time->isValid()) {
        m_statusTimeVisible = false;
        return;
    }
    // Without a system record the 12-hour form is used. The timestamp is converted to local time
    // before formatting.
    const bool hours24 = Model::systemData && Model::systemData->timeFormat() == TQVSystemData::TIME_FORMAT_24;
    m_statusTimeLabel = Model::formatDate(time->toLocal(), hours24 ? QStringLiteral("MMM d, HH:mm z")
                                                                   : QStringLiteral("MMM d, h:mma z"));
    m_statusTimeVisible = true;
}

void TQVHomeView::updateTargetSelectionList()
{
    QList<ChooserModel::Item> cells;
    // "Select a Location" and "Select a System" are fixed texts of the
    // screen, the same in every language.
    if (m_targetSelectionMode == TARGET_LOCATIONS) {
        // The heading takes the system line and the location line is blanked. updateLocation()
        // restores both at the next update.
        m_locationText.clear();
        m_systemText = QStringLiteral("Select a Location");
        for (int i = 0; i < Model::locationCount(); ++i)
            cells.append({ Model::locationName(i), i });
    } else if (m_targetSelectionMode == TARGET_SYSTEMS) {
        m_systemText = QStringLiteral("Select a System");
        const int location = Model::locationIndex();
        for (int i = 0; i < Model::systemCount(location); ++i)
            cells.append({ Model::systemName(location, i), i });
    } else if (const TQVSystemDataPtr system = Model::systemData) {
        for (const QDomElement &zone : system->enabledZones()) {
            if (zone.isNull())
                continue;
            bool ok = false;
            // Read as a double and cut to an integer, so " 2 " and "2.0" both give zone 2. An id
            // that is no number skips the zone, because a pick passes this value to
            // Model::setZoneIndex().
            const int id = int(zone.attribute(QStringLiteral("id")).trimmed().toDouble(&ok));
            if (!ok)
                continue;
            cells.append({ zone.firstChildElement(QStringLiteral("name")).text(), id });
        }
    }
    m_targetList->setItems(cells);
}

} // namespace views
