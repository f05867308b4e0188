#!/usr/bin/env bash
# Every whole remote that is a Home Assistant package (the table's own list), dropped into a
# configuration as Home Assistant's onboarding writes it, "script: !include scripts.yaml" and a
# user's script in it, with the lines the package's comment says to add: Python's yaml reads the
# whole configuration through its includes, refusing a key that stands twice in one mapping, and
# the configuration keeps Home Assistant's rules of packages: packages under "homeassistant:
# packages:", each named by a slug and holding integrations' keys, a dictionary integration's
# keys merged with the configuration's own none of them twice, every script id a slug, every
# script an alias and a sequence of actions, a Broadlink command with "b64:".
# Usage: ha_package_test.sh VEXLO TYPE_WORDS
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool python3 python3
python3 -c 'import yaml' 2>/dev/null || { [[ -n ${VEXLO_REQUIRE_PEERS:-} ]] && { echo "FAIL: Python's yaml is missing (Debian package python3-yaml)"; exit 1; }; echo "SKIP: Python's yaml is missing (Debian package python3-yaml)"; exit 77; }
vexlo=$(realpath "$1")
packages=$("$2" -packages)
[[ -n $packages ]] || { echo "FAIL: the table of whole remotes names no Home Assistant package"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commands=$("$vexlo" -export lircd | awk '/begin codes/ { k = 1; next } /end codes/ { k = 0 } k { n++ } END { print n }')
failures=0
while read -r format field; do
    config=$work/$format
    mkdir -p "$config/themes"
    "$vexlo" -export "$format" "$field" >"$work/$format.yaml" || { echo "FAIL: -export $format ended with status $?"; failures=$((failures + 1)); continue; }
    # Where the comment says the file goes, and the lines it says to add to configuration.yaml.
    place=$(sed -n 's/^# Save it as \([^ ]*\) in the folder of configuration.yaml.*/\1/p' "$work/$format.yaml")
    [[ $place == packages/*.yaml ]] || { echo "FAIL: $format: the comment names no file of packages/ ($place)"; failures=$((failures + 1)); continue; }
    mkdir -p "$config/$(dirname "$place")"
    cp "$work/$format.yaml" "$config/$place"
    cat >"$config/configuration.yaml" <<'YAML'
# Loads default set of integrations. Do not remove.
default_config:

# Load frontend themes from the themes folder
frontend:
  themes: !include_dir_merge_named themes

automation: !include automations.yaml
script: !include scripts.yaml
scene: !include scenes.yaml
YAML
    sed -n 's/^#   //p' "$work/$format.yaml" >>"$config/configuration.yaml"
    echo "[]" >"$config/automations.yaml"
    echo "[]" >"$config/scenes.yaml"
    printf 'good_morning:\n  alias: Good morning\n  sequence:\n    - action: light.turn_on\n      target:\n        entity_id: light.kitchen\n' >"$config/scripts.yaml"
    python3 - "$config" "$format" "$field" "$commands" <<'PY' || failures=$((failures + 1))
import os, re, sys, yaml
config, form, field, commands = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
problems = []

class Loader(yaml.SafeLoader):
    pass
def load(path):
    with open(path) as f:
        loader = Loader(f)
        loader.folder = os.path.dirname(path)
        try:
            return loader.get_single_data()
        finally:
            loader.dispose()
def include(loader, node):
    return load(os.path.join(loader.folder, loader.construct_scalar(node)))
def include_dir_named(loader, node):
    folder = os.path.join(loader.folder, loader.construct_scalar(node))
    return {os.path.splitext(name)[0]: load(os.path.join(folder, name)) for name in sorted(os.listdir(folder)) if name.endswith(".yaml")}
def include_dir_merge_named(loader, node):
    merged = {}
    for value in include_dir_named(loader, node).values():
        merged.update(value or {})
    return merged
def mapping(loader, node, deep=False):
    keys = set()
    for key_node, _ in node.value:
        key = loader.construct_object(key_node, deep=deep)
        if key in keys:
            raise yaml.constructor.ConstructorError(None, None, f"the key {key!r} stands twice", key_node.start_mark)
        keys.add(key)
    return yaml.SafeLoader.construct_mapping(loader, node, deep)
Loader.add_constructor("!include", include)
Loader.add_constructor("!include_dir_named", include_dir_named)
Loader.add_constructor("!include_dir_merge_named", include_dir_merge_named)
Loader.construct_mapping = mapping

try:
    configuration = load(os.path.join(config, "configuration.yaml"))
except yaml.YAMLError as e:
    print(f"FAIL: {form}: the configuration does not load: {e}")
    sys.exit(1)

def slug(text):
    return isinstance(text, str) and re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", text) is not None
packages = (configuration.get("homeassistant") or {}).get("packages")
if not isinstance(packages, dict) or not packages:
    problems.append(f"no packages under homeassistant: packages: {packages!r}")
    packages = {}
merged = {key: value for key, value in configuration.items() if key != "homeassistant"}
for name, package in packages.items():
    if not slug(name):
        problems.append(f"package name {name!r} is no slug")
    if not isinstance(package, dict):
        problems.append(f"package {name} is no mapping")
        continue
    for integration, value in package.items():
        if not slug(integration) or integration == "homeassistant":
            problems.append(f"package {name}: {integration!r} is no integration's key")
        ours = merged.get(integration)
        if ours is None:
            merged[integration] = value
        elif isinstance(ours, dict) and isinstance(value, dict):
            twice = sorted(set(ours) & set(value))
            if twice:
                problems.append(f"package {name}: {integration} keys stand twice: {twice[:3]}")
            merged[integration] = {**ours, **value}
        else:
            problems.append(f"package {name}: {integration} cannot be merged with the configuration's own")
scripts = merged.get("script") or {}
if "good_morning" not in scripts:
    problems.append("the configuration's own script is lost")
ours = {key: value for key, value in scripts.items() if key != "good_morning"}
if len(ours) != commands:
    problems.append(f"{len(ours)} scripts of the package, {commands} commands")
for script_id, script in ours.items():
    if not slug(script_id):
        problems.append(f"script id {script_id!r} is no slug")
    if not isinstance(script, dict) or not isinstance(script.get("alias"), str) or not isinstance(script.get("sequence"), list):
        problems.append(f"{script_id}: no alias and sequence: {script!r}")
        continue
    for step in script["sequence"]:
        action = step.get("action", "")
        if not re.fullmatch(r"[a-z0-9_]+\.[a-z0-9_]+", action):
            problems.append(f"{script_id}: action {action!r}")
        elif action == "remote.send_command":
            if step.get("target", {}).get("entity_id") != field or not str(step.get("data", {}).get("command", "")).startswith("b64:"):
                problems.append(f"{script_id}: {step!r}")
        elif action == "mqtt.publish":
            data = step.get("data", {})
            if not isinstance(data.get("topic"), str) or field not in data["topic"] or not isinstance(data.get("payload"), str):
                problems.append(f"{script_id}: {step!r}")
for problem in problems[:10]:
    print(f"FAIL: {form}: {problem}")
sys.exit(1 if problems else 0)
PY
done <<<"$packages"
if ((failures)); then
    echo "$failures Home Assistant packages do not drop in"
    exit 1
fi
echo "Home Assistant: $(wc -l <<<"$packages") packages of $commands scripts each load beside the default script: line"
