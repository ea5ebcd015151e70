<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>content</name>
    <message id="ok">
        <source>OK</source>
        <extracomment>The button that closes a message</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Upper-cased on the button that leaves an editing screen, putting back what was changed on it</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <extracomment>Upper-cased on the button that ends a screen, keeping what was changed on it</extracomment>
        <translation>Listo</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <extracomment>Upper-cased on the button that goes back one screen</extracomment>
        <translation>Atrás</translation>
    </message>
    <message id="error2">
        <source>The service could not be reached or refused the request. Please try again.</source>
        <extracomment>Message after a request that failed or that the service refused</extracomment>
        <translation>No se pudo contactar con el servicio o este rechazó la solicitud. Inténtelo de nuevo.</translation>
    </message>
    <message id="error3">
        <source>Please enter your user name and password.</source>
        <extracomment>Sign-in message: a field is empty, or the service did not accept the user name and password</extracomment>
        <translation>Introduzca su nombre de usuario y su contraseña.</translation>
    </message>
    <message id="error4">
        <source>Your account is locked. Please reset your password.</source>
        <extracomment>Sign-in message: too many failed attempts locked the account</extracomment>
        <translation>Su cuenta está bloqueada. Restablezca su contraseña.</translation>
    </message>
    <message id="error5">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Sign-in message: it failed before a request could be sent</extracomment>
        <translation>Se ha producido un error. Inténtelo de nuevo.</translation>
    </message>
    <message id="error8">
        <source>None of your locations has a thermostat yet.</source>
        <extracomment>Sign-in message: the account has no location with a thermostat to show</extracomment>
        <translation>Ninguna de sus ubicaciones tiene todavía un termostato.</translation>
    </message>
    <message id="wake">
        <source>Wake</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: from waking up</extracomment>
        <translation>Despertar</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the day, usually away</extracomment>
        <translation>Día</translation>
    </message>
    <message id="eve">
        <source>Evening</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the evening at home</extracomment>
        <translation>Tarde</translation>
    </message>
    <message id="sleep">
        <source>Sleep</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the night</extracomment>
        <translation>Dormir</translation>
    </message>
    <message id="activityUnknown">
        <source>Schedule</source>
        <extracomment>Upper-cased on the home screen when the schedule runs but its current period is not known</extracomment>
        <translation>Programa</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>A system mode: heating and cooling are off; also the fan mode &quot;off&quot;</extracomment>
        <translation>Apagado</translation>
    </message>
    <message id="on">
        <source>On</source>
        <extracomment>The fan mode shown on the home screen when the fan runs all the time, at any speed</extracomment>
        <translation>Encendido</translation>
    </message>
    <message id="heat">
        <source>Heat</source>
        <extracomment>A system mode: the system heats</extracomment>
        <translation>Calor</translation>
    </message>
    <message id="cool">
        <source>Cool</source>
        <extracomment>A system mode: the system cools</extracomment>
        <translation>Frío</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>A system mode: the system heats or cools as needed; also the fan mode that runs the fan only with them</extracomment>
        <translation>Auto</translation>
    </message>
    <message id="eheat">
        <source>Emergency heat</source>
        <extracomment>A system mode: heating by the backup heat alone</extracomment>
        <translation>Calor de emergencia</translation>
    </message>
    <message id="hold">
        <source>Hold</source>
        <extracomment>Upper-cased on the home screen while the set points are held without an end time</extracomment>
        <translation>Mantener</translation>
    </message>
    <message id="holduntil1">
        <source>Hold until</source>
        <extracomment>Upper-cased on the home screen before the time a hold of the set points ends</extracomment>
        <translation>Mantener hasta</translation>
    </message>
    <message id="about2">
        <source>© My Tarsel. All rights reserved.</source>
        <extracomment>Copyright line of the About screen</extracomment>
        <translation>© My Tarsel. Todos los derechos reservados.</translation>
    </message>
    <message id="statusTimestampLabel">
        <source>Last updated</source>
        <extracomment>Title of the button that shows when the thermostat last reported and reloads its data</extracomment>
        <translation>Última actualización</translation>
    </message>
    <message id="locationMenu.locationFormat">
        <source>Location: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of location; {0} is the location&apos;s name</extracomment>
        <translation>Ubicación: {0}</translation>
    </message>
    <message id="locationMenu.systemFormat">
        <source>System: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of system; {0} is the system&apos;s name</extracomment>
        <translation>Sistema: {0}</translation>
    </message>
    <message id="zoneStatus.lat.format">
        <source>Leaving air: {0}</source>
        <extracomment>Zone status: the temperature of the air leaving the unit; {0} is the reading with its units</extracomment>
        <translation>Aire de salida: {0}</translation>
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
        <translation>Baja</translation>
    </message>
    <message id="med">
        <source>Medium</source>
        <extracomment>A fan speed</extracomment>
        <translation>Media</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>A fan speed</extracomment>
        <translation>Alta</translation>
    </message>
    <message id="schedule.allDays">
        <source>All Days</source>
        <translation>Todos los días</translation>
    </message>
    <message id="schedule.weekdays">
        <source>Weekday / Weekend</source>
        <translation>Entre semana / Fin de semana</translation>
    </message>
    <message id="schedule.eachDay">
        <source>Day by Day</source>
        <translation>Día por día</translation>
    </message>
    <message id="schedule.start">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="schedule.end">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="schedule.period">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="menu.zones">
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message id="menu.wifi">
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="menu.schedules">
        <source>Schedules</source>
        <translation>Horarios</translation>
    </message>
    <message id="menu.humidity">
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message id="menu.service">
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message id="menu.sounds">
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message id="menu.reminders">
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message id="menu.about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="menu.logout">
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="wifiMenu.changeUrl">
        <source>Service Address</source>
        <translation>Dirección del servicio</translation>
    </message>
    <message id="wifiApiUrl.title">
        <source>Service Address</source>
        <translation>Dirección del servicio</translation>
    </message>
    <message id="wifiApiUrl.domain">
        <source>Host and optional port</source>
        <translation>Servidor y puerto opcional</translation>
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
        <translation>Guardar</translation>
    </message>
    <message id="home.refreshUpdated">
        <source>Refresh, updated %1</source>
        <translation>Actualizar, actualizado %1</translation>
    </message>
    <message id="home.heatSetPoint">
        <source>Heat set point %1</source>
        <translation>Temperatura de calefacción %1</translation>
    </message>
    <message id="home.coolSetPoint">
        <source>Cool set point %1</source>
        <translation>Temperatura de refrigeración %1</translation>
    </message>
    <message id="home.heatingIcon">
        <source>Heating</source>
        <translation>Calentando</translation>
    </message>
    <message id="home.coolingIcon">
        <source>Cooling</source>
        <translation>Enfriando</translation>
    </message>
    <message id="home.fanIcon">
        <source>Fan running</source>
        <translation>Ventilador en marcha</translation>
    </message>
    <message id="home.zoneButton">
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message id="home.outside">
        <source>OUTSIDE</source>
        <translation>EXTERIOR</translation>
    </message>
    <message id="home.inside">
        <source>INSIDE</source>
        <translation>INTERIOR</translation>
    </message>
    <message id="home.fanFormat">
        <source>FAN %1</source>
        <translation>VENTILADOR %1</translation>
    </message>
    <message id="home.setup">
        <source>SETUP</source>
        <translation>AJUSTES</translation>
    </message>
    <message id="home.mode">
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message id="home.fan">
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
    <message id="signin.logo">
        <source>My Tarsel</source>
        <translation>My Tarsel</translation>
    </message>
    <message id="signin.welcome">
        <source>Welcome home</source>
        <translation>Bienvenido a casa</translation>
    </message>
    <message id="signin.username">
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="signin.usernameExample">
        <source>name@example.com</source>
        <translation>nombre@example.com</translation>
    </message>
    <message id="signin.password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="signin.remember">
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message id="signin.signIn">
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message id="signin.forgot">
        <source>Forgot your password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message id="signin.demoHint">
        <source>No thermostat yet? Look around with sample data.</source>
        <translation>¿Aún no tiene termostato? Explore con datos de ejemplo.</translation>
    </message>
    <message id="signin.demo">
        <source>TRY THE DEMO</source>
        <translation>PROBAR LA DEMO</translation>
    </message>
    <message id="busy.loading">
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message id="stepper.up">
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message id="stepper.down">
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message id="zoneMenu.brightness">
        <source>Screen Brightness</source>
        <translation>Brillo de pantalla</translation>
    </message>
    <message id="zoneMenu.status">
        <source>Zone Status</source>
        <translation>Estado de zonas</translation>
    </message>
    <message id="zoneMenu.names">
        <source>Zone Names</source>
        <translation>Nombres de zonas</translation>
    </message>
    <message id="zoneStatus.heading">
        <source>Current conditions by zone</source>
        <translation>Condiciones actuales por zona</translation>
    </message>
    <message id="zoneStatus.columns">
        <source>Zone / Temperature / Damper</source>
        <translation>Zona / Temperatura / Compuerta</translation>
    </message>
    <message id="humidity.indoor">
        <source>Indoor Humidity</source>
        <translation>Humedad interior</translation>
    </message>
    <message id="humidity.humidify">
        <source>Humidify</source>
        <translation>Humidificar</translation>
    </message>
    <message id="humidity.dehumidify">
        <source>Dehumidify</source>
        <translation>Deshumidificar</translation>
    </message>
    <message id="sounds.type">
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message id="sounds.volume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="sounds.beep">
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message id="sounds.click1">
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message id="sounds.click2">
        <source>Click 2</source>
        <translation>Clic 2</translation>
    </message>
    <message id="reminders.filter">
        <source>Filter Usage:</source>
        <translation>Uso del filtro:</translation>
    </message>
    <message id="reminders.service">
        <source>Next Service In:</source>
        <translation>Próximo servicio en:</translation>
    </message>
</context>
</TS>
