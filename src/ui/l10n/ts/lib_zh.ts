<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>清除日志？</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>需要身份验证</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>%1 秒后超时</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1。继续吗？</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1，然后%2？</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>发现：v1.0.%1，点击更新</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>当前：v1.0.1206，已是最新</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>当前：v1.0.1206，点击检查更新</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
</context>
</TS>
