<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>代码片段</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>由 %1 用 ❤️ 制作</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane 无法启动</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>未做任何更改。请排除下方所示的原因，然后重新启动 Corvane。</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%2 的 %1%</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>文件 '%1' 过大 %2，最大 %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 个容器正在运行。</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>耗时：%1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>切换到 %1</translation>
    </message>
</context>
</TS>
