"""Takes the README's picture of the web edition (docs/web-edition.png) in headless Chromium:
the stimulus page of the default neuron.

Usage: take_screenshot.py WEB_FOLDER OUT_PNG"""

import sys

from selenium.webdriver.common.by import By

from conftest import browser_options, serving, start_browser, wait_until


def main():
    folder, out = sys.argv[1], sys.argv[2]
    with serving(folder) as site:
        driver = start_browser(browser_options())
        try:
            driver.set_window_size(1100, 900)
            driver.get(site + "/index.html")
            wait_until(driver, lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
            driver.find_element(By.ID, "tab-Stimulus").click()
            driver.save_screenshot(out)
        finally:
            driver.quit()


if __name__ == "__main__":
    main()
