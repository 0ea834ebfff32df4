"""The web edition in headless Chromium: the built page served on 127.0.0.1, one browser per
test session with its downloads in a temporary folder and its network requests logged, and the
batch tool that every answer is compared with.

Environment: TESSALY_WEB (the built static folder), TESSALY_BATCH (tessaly-batch),
TESSALY_WEB_REFERENCE (tessaly_web_reference: the desktop's own file writers)."""

import contextlib
import functools
import http.server
import json
import os
import pathlib
import subprocess
import tempfile
import threading
import time

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serving(folder):
    """The folder served on 127.0.0.1 at a free port; yields the site's address."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}"
    finally:
        server.shutdown()
        server.server_close()


def browser_options(downloads=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--window-size=1400,1000", "--force-device-scale-factor=1"):
        options.add_argument(argument)
    if downloads:
        options.add_experimental_option("prefs", {
            "download.default_directory": str(downloads),
            "download.prompt_for_download": False,
        })
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return options


def start_browser(options):
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


@pytest.fixture(scope="session")
def site():
    with serving(os.environ["TESSALY_WEB"]) as address:
        yield address


@pytest.fixture(scope="session")
def downloads():
    with tempfile.TemporaryDirectory(prefix="tessaly-web-downloads-") as folder:
        yield pathlib.Path(folder)


@pytest.fixture(scope="session")
def browser(downloads):
    driver = start_browser(browser_options(downloads))
    # Headless Chromium saves downloads only once told where.
    driver.execute_cdp_cmd("Page.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": str(downloads)})
    yield driver
    driver.quit()


@pytest.fixture
def page(browser, site):
    """A fresh page, its model at the defaults, ready once the core has loaded."""
    browser.get(site + "/index.html")
    wait_until(browser, lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
    return browser


def wait_until(driver, condition, timeout=60):
    return WebDriverWait(driver, timeout).until(condition)


def batch(*arguments):
    """Runs tessaly-batch and returns its standard output as bytes."""
    return subprocess.run([os.environ["TESSALY_BATCH"], *arguments], check=True,
                          capture_output=True).stdout


def desktop_file(command, parameter_file):
    """The file the desktop writes from a parameter file: "resave" (Save neuron parameters
    after Load) or "experiment-csv" (Save experiment data after a run)."""
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / "out"
        subprocess.run([os.environ["TESSALY_WEB_REFERENCE"], command, str(parameter_file), str(out)],
                       check=True)
        return out.read_bytes()


def canvas_rgba(driver, element_id):
    """The canvas's pixels as bytes, four per pixel, row by row."""
    values = driver.execute_script(
        "const c = document.getElementById(arguments[0]);"
        "return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);",
        element_id)
    return bytes(values)


def show_page_of(driver, element_id):
    """Selects the page that holds the element."""
    page_id = driver.execute_script(
        "return document.getElementById(arguments[0]).closest('.page')?.id", element_id)
    if page_id:
        driver.find_element(By.ID, page_id.replace("page-", "tab-")).click()


def apply_value(driver, key, text):
    """Types text into the editor of a settings key and presses Enter."""
    show_page_of(driver, key)
    field = driver.find_element(By.ID, key)
    # Selected and typed over, as a user does: clearing would commit an empty text first.
    field.click()
    field.send_keys(Keys.CONTROL + "a")
    field.send_keys(text + Keys.ENTER)


def downloaded(downloads, name, timeout=30):
    """The bytes of a finished download, waited for; the file is removed after reading."""
    path = downloads / name
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if path.exists() and not (downloads / (name + ".crdownload")).exists():
            data = path.read_bytes()
            path.unlink()
            return data
        time.sleep(0.1)
    raise AssertionError(f"no download {name} in {timeout} s; found {os.listdir(downloads)}")


def requested_urls(driver):
    """Every URL the browser asked for since the log was last read."""
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls
