"""Reads the accessibility tree of the running Tessaly window over AT-SPI and checks that every
object a user operates (button, check box, radio button, text, slider, spin box, combo box, menu
item, page tab, table) has a non-empty name.

Usage: accessibility_tree.py WINDOW_TITLE
Waits for an application window of that exact title, walks it and its menus, prints the
objects without a name and exits with 1 when there is one, 0 otherwise."""

import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_TABLE,
}
# A table's cells are its own content, named by what they hold; its name is what counts.
LEAVES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST}


def find_window(title, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.5)
    return None


def walk(node, path, found, counts):
    try:
        role = node.getRole()
        name = node.name
        children = [] if role in LEAVES else [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object that went away while being read
        return
    here = f"{path}/{node.getRoleName()}:{name}"
    if role in INTERACTIVE:
        counts[node.getRoleName()] = counts.get(node.getRoleName(), 0) + 1
        if not name.strip():
            found.append(here)
    for child in children:
        if child is not None:
            walk(child, here, found, counts)


def main():
    title = sys.argv[1]
    window = find_window(title)
    if window is None:
        print(f"no window titled {title!r} in the accessibility tree", file=sys.stderr)
        return 1
    found, counts = [], {}
    walk(window, "", found, counts)
    print("interactive objects read:", ", ".join(f"{n} {r}" for r, n in sorted(counts.items())))
    # A tree with nothing in it proves nothing: the window's controls must have been read.
    for role in ("push button", "slider", "page tab", "menu item"):
        if counts.get(role, 0) == 0:
            print(f"no {role} was read from the window", file=sys.stderr)
            return 1
    for path in found:
        print("no name:", path, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
