-- wrk script: PUT of one player record, as the game uploads it after every answer.
wrk.method = "PUT"
wrk.headers["Content-Type"] = "application/json"
local languages = {"English", "Danish", "French", "German", "Russian", "Spanish", "Swedish",
                   "Turkey", "Polish", "Portuguese", "Italian", "Dutch"}
local entries = {}
for i, name in ipairs(languages) do
  entries[i] = string.format('{"currentGamePackIndex":0,"currentLevelIndex":%d,' ..
    '"currentPackIndex":0,"languageName":"%s","UnlockedLettersIndexList":[4,0,11]}', i % 10, name)
end
wrk.body = '{"coins":12,"currentLanguageIndex":0,"emailId":"guest@example.com",' ..
  '"userLanguageUnlockDatas":[' .. table.concat(entries, ",") .. '],' ..
  string.format('"ownerUid":"%s"}', os.getenv("OWNER_UID") or "")
