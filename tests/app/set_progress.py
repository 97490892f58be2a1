# set_progress.py PREFS NAME=NUMBER...
# Sets whole-number fields of the save record kept in a data folder's prefs.json (for example
# lastLevel=2 levelsUnlocked=3), so a demo can start from a returning player's save with its book
# open at a given page.
import json
import sys

path, settings = sys.argv[1], sys.argv[2:]
with open(path) as f:
    prefs = json.load(f)
progress = json.loads(prefs["strings"]["saveData"])
for setting in settings:
    name, _, value = setting.partition("=")
    progress[name] = int(value)
prefs["strings"]["saveData"] = json.dumps(progress)
with open(path, "w") as f:
    json.dump(prefs, f)
