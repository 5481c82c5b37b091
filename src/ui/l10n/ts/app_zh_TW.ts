<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>程式碼片段</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>由 %1 用 ❤️ 製作</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane 無法啟動</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>未做任何變更。請排除下方所示的原因，然後重新啟動 Corvane。</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%2 的 %1%</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>檔案 '%1' 過大 %2，最大 %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 個容器正在執行。</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>耗時：%1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>切換到 %1</translation>
    </message>
</context>
</TS>
