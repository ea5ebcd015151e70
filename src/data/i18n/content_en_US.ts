<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>content</name>
    <message id="ok">
        <source>OK</source>
        <extracomment>The button that closes a message</extracomment>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Upper-cased on the button that leaves an editing screen, putting back what was changed on it</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <extracomment>Upper-cased on the button that ends a screen, keeping what was changed on it</extracomment>
        <translation>Done</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <extracomment>Upper-cased on the button that goes back one screen</extracomment>
        <translation>Back</translation>
    </message>
    <message id="error2">
        <source>The service could not be reached or refused the request. Please try again.</source>
        <extracomment>Message after a request that failed or that the service refused</extracomment>
        <translation>The service could not be reached or refused the request. Please try again.</translation>
    </message>
    <message id="error3">
        <source>Please enter your user name and password.</source>
        <extracomment>Sign-in message: a field is empty, or the service did not accept the user name and password</extracomment>
        <translation>Please enter your user name and password.</translation>
    </message>
    <message id="error4">
        <source>Your account is locked. Please reset your password.</source>
        <extracomment>Sign-in message: too many failed attempts locked the account</extracomment>
        <translation>Your account is locked. Please reset your password.</translation>
    </message>
    <message id="error5">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Sign-in message: it failed before a request could be sent</extracomment>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="error8">
        <source>None of your locations has a thermostat yet.</source>
        <extracomment>Sign-in message: the account has no location with a thermostat to show</extracomment>
        <translation>None of your locations has a thermostat yet.</translation>
    </message>
    <message id="wake">
        <source>Wake</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: from waking up</extracomment>
        <translation>Wake</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the day, usually away</extracomment>
        <translation>Day</translation>
    </message>
    <message id="eve">
        <source>Evening</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the evening at home</extracomment>
        <translation>Evening</translation>
    </message>
    <message id="sleep">
        <source>Sleep</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the night</extracomment>
        <translation>Sleep</translation>
    </message>
    <message id="activityUnknown">
        <source>Schedule</source>
        <extracomment>Upper-cased on the home screen when the schedule runs but its current period is not known</extracomment>
        <translation>Schedule</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>A system mode: heating and cooling are off; also the fan mode &quot;off&quot;</extracomment>
        <translation>Off</translation>
    </message>
    <message id="on">
        <source>On</source>
        <extracomment>The fan mode shown on the home screen when the fan runs all the time, at any speed</extracomment>
        <translation>On</translation>
    </message>
    <message id="heat">
        <source>Heat</source>
        <extracomment>A system mode: the system heats</extracomment>
        <translation>Heat</translation>
    </message>
    <message id="cool">
        <source>Cool</source>
        <extracomment>A system mode: the system cools</extracomment>
        <translation>Cool</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>A system mode: the system heats or cools as needed; also the fan mode that runs the fan only with them</extracomment>
        <translation>Auto</translation>
    </message>
    <message id="eheat">
        <source>Emergency heat</source>
        <extracomment>A system mode: heating by the backup heat alone</extracomment>
        <translation>Emergency heat</translation>
    </message>
    <message id="hold">
        <source>Hold</source>
        <extracomment>Upper-cased on the home screen while the set points are held without an end time</extracomment>
        <translation>Hold</translation>
    </message>
    <message id="holduntil1">
        <source>Hold until</source>
        <extracomment>Upper-cased on the home screen before the time a hold of the set points ends</extracomment>
        <translation>Hold until</translation>
    </message>
    <message id="about2">
        <source>© My Tarsel. All rights reserved.</source>
        <extracomment>Copyright line of the About screen</extracomment>
        <translation>© My Tarsel. All rights reserved.</translation>
    </message>
    <message id="statusTimestampLabel">
        <source>Last updated</source>
        <extracomment>Title of the button that shows when the thermostat last reported and reloads its data</extracomment>
        <translation>Last updated</translation>
    </message>
    <message id="locationMenu.locationFormat">
        <source>Location: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of location; {0} is the location&apos;s name</extracomment>
        <translation>Location: {0}</translation>
    </message>
    <message id="locationMenu.systemFormat">
        <source>System: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of system; {0} is the system&apos;s name</extracomment>
        <translation>System: {0}</translation>
    </message>
    <message id="zoneStatus.lat.format">
        <source>Leaving air: {0}</source>
        <extracomment>Zone status: the temperature of the air leaving the unit; {0} is the reading with its units</extracomment>
        <translation>Leaving air: {0}</translation>
    </message>
    <message id="temperatureUnitsTitleUnitsF">
        <source>°F</source>
        <extracomment>Units written after a temperature in Fahrenheit</extracomment>
        <translation>°F</translation>
    </message>
    <message id="temperatureUnitsTitleUnitsC">
        <source>°C</source>
        <extracomment>Units written after a temperature in Celsius</extracomment>
        <translation>°C</translation>
    </message>
    <message id="blankNumber">
        <source>--</source>
        <extracomment>Stands for a number that is not known</extracomment>
        <translation>--</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>A fan speed</extracomment>
        <translation>Low</translation>
    </message>
    <message id="med">
        <source>Medium</source>
        <extracomment>A fan speed</extracomment>
        <translation>Medium</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>A fan speed</extracomment>
        <translation>High</translation>
    </message>
    <message id="schedule.allDays">
        <source>All Days</source>
        <translation>All Days</translation>
    </message>
    <message id="schedule.weekdays">
        <source>Weekday / Weekend</source>
        <translation>Weekday / Weekend</translation>
    </message>
    <message id="schedule.eachDay">
        <source>Day by Day</source>
        <translation>Day by Day</translation>
    </message>
    <message id="schedule.start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="schedule.end">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="schedule.period">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="menu.zones">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="menu.wifi">
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="menu.schedules">
        <source>Schedules</source>
        <translation>Schedules</translation>
    </message>
    <message id="menu.humidity">
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message id="menu.service">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="menu.sounds">
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message id="menu.reminders">
        <source>Reminders</source>
        <translation>Reminders</translation>
    </message>
    <message id="menu.about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="menu.logout">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="wifiMenu.changeUrl">
        <source>Service Address</source>
        <translation>Service Address</translation>
    </message>
    <message id="wifiApiUrl.title">
        <source>Service Address</source>
        <translation>Service Address</translation>
    </message>
    <message id="wifiApiUrl.domain">
        <source>Host and optional port</source>
        <translation>Host and optional port</translation>
    </message>
    <message id="wifiApiUrl.http">
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message id="wifiApiUrl.https">
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message id="wifi.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="home.refreshUpdated">
        <source>Refresh, updated %1</source>
        <translation>Refresh, updated %1</translation>
    </message>
    <message id="home.heatSetPoint">
        <source>Heat set point %1</source>
        <translation>Heat set point %1</translation>
    </message>
    <message id="home.coolSetPoint">
        <source>Cool set point %1</source>
        <translation>Cool set point %1</translation>
    </message>
    <message id="home.heatingIcon">
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message id="home.coolingIcon">
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message id="home.fanIcon">
        <source>Fan running</source>
        <translation>Fan running</translation>
    </message>
    <message id="home.zoneButton">
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message id="home.outside">
        <source>OUTSIDE</source>
        <translation>OUTSIDE</translation>
    </message>
    <message id="home.inside">
        <source>INSIDE</source>
        <translation>INSIDE</translation>
    </message>
    <message id="home.fanFormat">
        <source>FAN %1</source>
        <translation>FAN %1</translation>
    </message>
    <message id="home.setup">
        <source>SETUP</source>
        <translation>SETUP</translation>
    </message>
    <message id="home.mode">
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message id="home.fan">
        <source>FAN</source>
        <translation>FAN</translation>
    </message>
    <message id="signin.logo">
        <source>My Tarsel</source>
        <translation>My Tarsel</translation>
    </message>
    <message id="signin.welcome">
        <source>Welcome home</source>
        <translation>Welcome home</translation>
    </message>
    <message id="signin.username">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="signin.usernameExample">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="signin.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="signin.remember">
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message id="signin.signIn">
        <source>SIGN IN</source>
        <translation>SIGN IN</translation>
    </message>
    <message id="signin.forgot">
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="signin.demoHint">
        <source>No thermostat yet? Look around with sample data.</source>
        <translation>No thermostat yet? Look around with sample data.</translation>
    </message>
    <message id="signin.demo">
        <source>TRY THE DEMO</source>
        <translation>TRY THE DEMO</translation>
    </message>
    <message id="busy.loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="stepper.up">
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message id="stepper.down">
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message id="zoneMenu.brightness">
        <source>Screen Brightness</source>
        <translation>Screen Brightness</translation>
    </message>
    <message id="zoneMenu.status">
        <source>Zone Status</source>
        <translation>Zone Status</translation>
    </message>
    <message id="zoneMenu.names">
        <source>Zone Names</source>
        <translation>Zone Names</translation>
    </message>
    <message id="zoneStatus.heading">
        <source>Current conditions by zone</source>
        <translation>Current conditions by zone</translation>
    </message>
    <message id="zoneStatus.columns">
        <source>Zone / Temperature / Damper</source>
        <translation>Zone / Temperature / Damper</translation>
    </message>
    <message id="humidity.indoor">
        <source>Indoor Humidity</source>
        <translation>Indoor Humidity</translation>
    </message>
    <message id="humidity.humidify">
        <source>Humidify</source>
        <translation>Humidify</translation>
    </message>
    <message id="humidity.dehumidify">
        <source>Dehumidify</source>
        <translation>Dehumidify</translation>
    </message>
    <message id="sounds.type">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="sounds.volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sounds.beep">
        <source>Beep</source>
        <translation>Beep</translation>
    </message>
    <message id="sounds.click1">
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message id="sounds.click2">
        <source>Click 2</source>
        <translation>Click 2</translation>
    </message>
    <message id="reminders.filter">
        <source>Filter Usage:</source>
        <translation>Filter Usage:</translation>
    </message>
    <message id="reminders.service">
        <source>Next Service In:</source>
        <translation>Next Service In:</translation>
    </message>
</context>
</TS>
