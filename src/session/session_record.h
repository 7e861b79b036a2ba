// The session record: the one program-wide description of the caller, the
// connection and the time budget. Filled at start-up by LOCALDEFAULTS or a
// drop-file reader, written back at the end by the writer of the same format.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// Flags are int16 with -1 for on and 0 for off, except LocalMode (1/0) and
// ErrorCorrected (any non-zero value is on).
struct SessionRecord {
    std::string UserFullName{};  // the caller's full name, as the BBS knows it; the application's key ...
    std::string UserFirstName{};  // the caller's first name (greetings, goodbye)
    std::string UserLastName{};  // the caller's last name (only DORINFOx.DEF and GTUSER.BBS supply it)
    std::string UserAlias{};  // the caller's alias
    std::string City{};  // where the caller calls from
    std::string HomePhone{};  // home or voice phone
    std::string WorkPhone{};  // business or data phone
    std::string Password{};  // the caller's BBS password
    int32_t SecurityLevel{};  // the caller's security level
    int16_t UserRecordNumber{};  // the caller's record number in the BBS's own user file
    std::string BirthDate{};  // birth date as the drop file gives it
    std::string UserComment{};  // the comment field of the BBS user record
    std::string ExpirationDate{};  // subscription expiry date as the drop file gives it
    int16_t LocalMode{};  // flag: 1: the caller sits at the local console, no modem is used; 0: ...
    int16_t ComPort{};  // serial port number, normally 1 to 15; 0 when local
    std::string ComPortName{};  // the port as the drop file names it, e.g. "COM0:" or "COM0" for ...
    std::string ConnectBaud{};  // the connect speed shown to the caller, e.g. "2400"; exactly ...
    std::string DteBaud{};  // the speed of the line between computer and modem, as text
    int16_t NodeNumber{};  // the BBS node number, normally 1 or more
    int16_t ErrorCorrected{};  // flag: the connection is error-correcting; the status line marks it
    int16_t UseFossil{};  // 1 when the port is driven through a FOSSIL driver ("/FD" on the command line)
    int16_t IrqNumber{};  // interrupt line of the UART when no FOSSIL driver is used (from the command line)
    int16_t AnsiEnabled{};  // flag: ANSI escape sequences (cursor positioning, colour) are sent to the ...
    int16_t ColorEnabled{};  // flag: the caller takes colour; when 0 the colour print sends monochrome ...
    int16_t AsciiOnly{};  // flag: the drop file says the caller wants plain text (DOOR32.SYS emulation 0); the graphics probe is not sent
    std::string GraphicsMode{};  // the graphics setting as the drop file states it ("COLOR", "GR", ...
    int16_t PageLength{};  // the caller's screen lines per page
    std::string ExpertMode{};  // expert mode as the drop file states it ("Y"/"N")
    int16_t LocalDisplay{};  // flag: output is echoed on the local screen (sysop key F9 toggles it)
    int16_t PrinterOn{};  // flag: printer log on (sysop key F3)
    int16_t PageBell{};  // flag: the sysop page bell is on (sysop key F4)
    int16_t CallerAlarm{};  // flag: the caller alarm is on (sysop key F7)
    std::string SysopNextFlag{};  // PCBoard's sysop flag: empty or a blank for none, "N" (sysop next) ...
    int16_t TimeLeft{};  // minutes the caller had left when the door started, as the BBS ...
    int16_t TimeRemaining{};  // minutes left now (computed by TIMEBUDGET); this is what is written back
    int16_t SysopTimeAdjust{};  // minutes taken away by the sysop during the session (Time- adds 5, ...
    int16_t DoorStartMinutes{};  // minutes since midnight when the door started
    int16_t CurrentMinutes{};  // minutes since midnight at the last time check, plus 1440 when the ...
    int16_t MinutesInDoor{};  // minutes spent in the door so far
    std::string LogonTime{};  // the time the caller logged on to the BBS, five characters hh:mm
    int16_t LogonMinutes{};  // LogonTime as minutes since midnight
    int16_t MinutesUsed{};  // minutes since the caller logged on to the BBS (computed)
    int16_t TimeAllowed{};  // minutes allowed per day (PCBoard, Spitfire)
    int16_t ElapsedTimeOn{};  // minutes already used today according to the BBS user record (PCBoard)
    std::string LastCallDate{};  // date of the caller's previous call, normally eight characters mm-dd-yy
    int16_t TimesOn{};  // number of calls the caller has made
    int32_t Uploads{};  // number of uploads
    int32_t Downloads{};  // number of downloads
    int32_t DailyDownloadK{};  // kilobytes downloaded today (DOOR.SYS line 30)
    int32_t MaxDailyDownloadK{};  // kilobyte download limit per day (DOOR.SYS line 31)
    int32_t FilesDownloadedToday{};  // files downloaded today (DOOR.SYS line 47)
    int32_t MaxDailyFiles{};  // file download limit per day (DOOR.SYS line 46)
    int32_t UploadKTotal{};  // kilobytes uploaded in total (DOOR.SYS line 48)
    int32_t DownloadKTotal{};  // kilobytes downloaded in total (DOOR.SYS line 49)
    int32_t DownloadLimitBytes{};  // download allowance in bytes (PCBoard: kilobytes × 1024)
    int32_t DailyDownloadBytes{};  // bytes downloaded today (PCBoard USERS.SYS)
    int32_t TotalDownloadBytes{};  // bytes downloaded in total (PCBoard USERS.SYS)
    int32_t TotalUploadBytes{};  // bytes uploaded in total (PCBoard USERS.SYS)
    int32_t MessagesRead{};  // messages read (PCBoard USERS.SYS)
    int32_t MessagesLeft{};  // messages left (DOOR.SYS line 52, PCBoard USERS.SYS)
    int16_t DoorsOpened{};  // doors opened (DOOR.SYS line 51)
    int16_t TimeCredits{};  // time credits in minutes (DOOR.SYS line 42)
    std::string Protocol{};  // default transfer protocol, one letter
    std::string ConferenceNumber{};  // the conference the caller came from
    std::string ConferencesRegistered{};  // conferences the caller is registered in (DOOR.SYS line 23)
    int16_t LastConference{};  // last conference (PCBoard USERS.SYS)
    int16_t DeleteFlag{};  // the delete flag byte of the PCBoard USERS.SYS record
    std::string LastNewFilesDate{};  // date of the last new-files scan
    std::string LastCallTime{};  // time of the last call (DOOR.SYS line 45)
    int16_t DefaultColor{};  // default colour (DOOR.SYS line 41)
    int16_t ParityBits{};  // DOOR.SYS line 3 (7 or 8)
    int16_t DropFileType{};  // which drop-file format was read (codes below); chooses the writer ...
    std::string DropFilePath{};  // full path of the drop file, from the first line of the ...
    std::string DoorName{};  // this program's name as shown in the goodbye, the status line and ...
    std::string DoorVersion{};  // this program's version text, shown on the status line; fixed by ...
    std::string BbsName{};  // the BBS name from the configuration file ("Local" in local mode)
    std::string DropBbsName{};  // the BBS name as DORINFOx.DEF or TRIBBS.SYS gives it
    std::string SysopFirstName{};  // sysop's first name (configuration file; TRIBBS.SYS)
    std::string SysopLastName{};  // sysop's last name (configuration file; TRIBBS.SYS)
    std::string SysopName{};  // SysopFirstName + " " + SysopLastName
    std::string DorinfoSysopFirst{};  // sysop first name as DORINFOx.DEF gives it
    std::string DorinfoSysopLast{};  // sysop last name as DORINFOx.DEF gives it
    std::string DoorSysSysopName{};  // sysop name as DOOR.SYS gives it
    std::string UsersFilePath{};  // path of PCBoard's USERS file (from PCBOARD.DAT)
    int16_t UsersSysVersion{};  // version word of PCBoard's USERS.SYS; chooses its record layout
    std::string DoorSysBaud{};  // DOOR.SYS line 2
    std::string SecondsLeftText{};  // DOOR.SYS line 18
    std::string MainDirPath{};  // DOOR.SYS line 33
    std::string GenDirPath{};  // DOOR.SYS line 34
    std::string EventTime{};  // DOOR.SYS line 37
    std::string AnsiInNgText{};  // DOOR.SYS line 39; USERINFO.DAT line 4
    std::string RecordLockingText{};  // DOOR.SYS line 40; DORINFOx.DEF line 6
    std::string DorinfoBaudLine{};  // DORINFOx.DEF line 5
    std::string TrailingLine{};  // DORINFOx.DEF line 13; SFDOORS.DAT line 33 (both optional)
    std::string CallInfoLine10{};  // CALLINFO.BBS line 10; USERINFO.DAT line 7
    std::string LogonStamp{};  // CALLINFO.BBS line 11; USERINFO.DAT line 6
    int32_t CallInfoLine16{};  // CALLINFO.BBS line 16
    std::string LastCallStamp{};  // CALLINFO.BBS line 18
    std::string CallInfoLine24{};  // CALLINFO.BBS line 24
    std::string CallInfoLine27{};  // CALLINFO.BBS line 27; USERINFO.DAT line 3
    std::string CallInfoLine28{};  // CALLINFO.BBS line 28
    std::string CallInfoLine32{};  // CALLINFO.BBS line 32
    std::string ModemTypeText{};  // CALLINFO.BBS line 33
    std::string CallInfoLine34{};  // CALLINFO.BBS line 34
    std::string CallInfoLine36{};  // CALLINFO.BBS line 36; USERINFO.DAT line 14
    int32_t SfdoorsLine8{};  // SFDOORS.DAT line 8
    std::string SfdoorsLine9{};  // SFDOORS.DAT line 9
    std::string SfdoorsAnsiText{};  // SFDOORS.DAT line 10
    int32_t LogonSeconds{};  // SFDOORS.DAT line 15
    int32_t SfdoorsLine16{};  // SFDOORS.DAT line 16
    std::string SfdoorsLine17{};  // SFDOORS.DAT line 17
    std::string SfdoorsLine18{};  // SFDOORS.DAT line 18
    std::string SfdoorsLine19{};  // SFDOORS.DAT line 19
    std::string SfdoorsLine20{};  // SFDOORS.DAT line 20
    std::string SfdoorsLine22{};  // SFDOORS.DAT line 22
    std::string SfdoorsLine23{};  // SFDOORS.DAT line 23
    int32_t SfdoorsLine25{};  // SFDOORS.DAT line 25
    std::string UserInfoLine9{};  // USERINFO.DAT line 9
    int16_t UserInfoLine11{};  // USERINFO.DAT line 11
    std::string UserInfoLine12{};  // USERINFO.DAT line 12
    int16_t UserInfoLine13{};  // USERINFO.DAT line 13
    std::string LogoffFlagText{};  // USERINFO.DAT line 16
    int32_t UserInfoLine17{};  // USERINFO.DAT line 17
    int32_t UserInfoLine18{};  // USERINFO.DAT line 18
    std::string TribbsLine15{};  // TRIBBS.SYS line 15
    std::string NodeChatStatus{};  // PCBOARD.SYS byte 12 (one character)
    std::string LanguageExtension{};  // PCBOARD.SYS bytes 80 to 83
};

// The one session record of this process.
extern SessionRecord sess;

}  // namespace jobix
